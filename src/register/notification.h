#pragma once

/// What has happened to a record. Codes from 101 on are sent by the animal register only.
enum class ECmnRegNotification { Added = 1, Changed = 2, Deleted = 3, SireChanged = 101, DamChanged = 102 };
