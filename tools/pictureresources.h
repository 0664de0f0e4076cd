#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>

#include <cstdio>

/// The body of a drawing program: saves the pictures, given by their path below the prefix, into the folder that the
/// command line names, and lists them there in pictures.qrc. Returns the exit code.
inline int WritePictureResources(int argc, char** argv, const QMap<QString, QImage>& pictures,
                                 const QByteArray& prefix = "/cmn")
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QFile::decodeName(argv[1]));
    QByteArray list = "<RCC><qresource prefix=\"" + prefix + "\">\n";
    for (const auto& [path, picture] : pictures.asKeyValueRange()) {
        if (!folder.mkpath(QFileInfo(path).path()) || !picture.save(folder.filePath(path))) {
            std::fprintf(stderr, "cannot make %s\n", qPrintable(path));
            return 1;
        }
        list += "<file>" + path.toUtf8() + "</file>\n";
    }
    list += "</qresource></RCC>\n";

    QFile file(folder.filePath("pictures.qrc"));
    return file.open(QIODevice::WriteOnly) && file.write(list) == list.size() && file.flush() ? 0 : 1;
}
