#pragma once
// Shape databases that cannot be read, made in a temporary folder from the built one: a zero-byte
// file, and a copy whose bytes are overwritten in the middle of the file, far past its first page,
// so that it still opens and only the reads that reach the damaged pages fail.

#include "shapedata/data_proc.h"
#include "shapedata/shape_category.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <vector>

namespace TestDatabase {

inline const QString kBuilt = QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db");

class Broken {
public:
    enum Kind { ZeroBytes, DamagedPages };

    explicit Broken(Kind kind)
    {
        file_ = dir_.filePath(QStringLiteral("ShapeDataBase.db"));
        QFile::copy(DataProc::ShapeDatabaseConfigFile(kBuilt), DataProc::ShapeDatabaseConfigFile(file_));
        QFile out(file_);
        if (kind == ZeroBytes) {
            ok_ = out.open(QIODevice::WriteOnly);
            return;
        }
        ok_ = QFile::copy(kBuilt, file_) && out.open(QIODevice::ReadWrite);
        const qint64 middle = out.size() / 2;
        ok_ = ok_ && middle > 64 * 1024 && out.seek(middle) && out.write(QByteArray(256, '\x5a')) == 256;
    }

    bool Ok() const { return ok_; }
    const QString &File() const { return file_; }

    // The category indexes whose rows cannot be read from the damaged file.
    std::vector<int> UnreadableCategories() const
    {
        const QString before = DataProc::ShapeDatabaseFile();
        DataProc::SetShapeDatabaseFile(file_);
        std::vector<int> failed;
        for (int i = 0; i < ShapeCategory::kCount; ++i) {
            Recordset rs;
            if (!DataProc::ReadShapeTable(DataProc::ShapeQuery::ByCategory(ShapeCategory::Code(i)), rs))
                failed.push_back(i);
        }
        DataProc::SetShapeDatabaseFile(before);
        return failed;
    }

private:
    QTemporaryDir dir_;
    QString file_;
    bool ok_ = false;
};

} // namespace TestDatabase
