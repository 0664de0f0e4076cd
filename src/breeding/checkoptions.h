#pragma once

/// Which animals a pedigree check looks at, and for what.
struct SBioPedigreeCheckOptions
{
    bool allAnimals = false; ///< Otherwise the animal, or the pair, and their ancestors.
    bool loops = true;       ///< An animal that is its own ancestor.
    bool dates = true;       ///< Born after its death, or before a parent.
    bool sexes = true;       ///< A female sire or a male dam.
};
