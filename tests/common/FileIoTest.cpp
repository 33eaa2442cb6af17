#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/Failure.h"
#include "common/FileIo.h"
#include "common/FileIoTesting.h"
#include "common/ProcName.h"
#include "support/ProgramStateGuard.h"
#include "support/RecordingPlatform.h"

namespace {

// Each test works in a fresh directory that stands in for the program directory.
class FileIo : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    void TearDown() override { SetSaveWriterForTesting({}); }

    QString path(const QString& name) const { return dir_.filePath(name); }
    void write(const QString& name, const QByteArray& content) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList entries() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir_;
    ProgramStateGuard state_{dir_.path()};
};

TEST_F(FileIo, ReadsWholeFilesFromTheProgramDirectoryOrAsGiven) {
    write("one.bin", QByteArray("\x7f", 1));
    write("data.bin", QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(GFnc_ReadFile("one.bin", true), (Bytes{0x7f}));
    EXPECT_STREQ(gProcName, "GFnc_ReadFile");
    EXPECT_EQ(GFnc_ReadFile(path("data.bin"), false), (Bytes{0x00, 0x01, 0xff}));
}

TEST_F(FileIo, NoOrdinaryFileEndsTheProgramWithTheMessage) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.qdt"));
    for (const auto& [name, inProgramDirectory] : {std::pair{QStringLiteral("missing.qdt"), true},
                                                   {QStringLiteral("folder.qdt"), true},
                                                   {QStringLiteral("missing.qdt"), false}}) {
        RecordingPlatform platform;
        EXPECT_THROW(GFnc_ReadFile(name, inProgramDirectory), ProgramEnded) << name.toStdString();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].prompt,
                  QStringLiteral("指定されたファイルは存在しません。"));
        EXPECT_EQ(platform.messages[0].buttons, 48);
        EXPECT_EQ(platform.messages[0].title, QStringLiteral("入力エラー"));
    }
}

TEST_F(FileIo, EmptyFileIsAFailureToTheCaller) {
    write("empty.bin", QByteArray());
    try {
        GFnc_ReadFile("empty.bin", true);
        FAIL();
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), FailureKind::FileAccess);
        EXPECT_TRUE(failure.description().contains(path("empty.bin")));
    }
}

TEST_F(FileIo, SaveReplacesALongerFileExactly) {
    write("bfile.qdt", QByteArray(1000, 'o'));
    const Bytes bytes(10, 0x5A);
    GSub_SaveFile(bytes, "bfile.qdt", true);
    EXPECT_STREQ(gProcName, "GSub_SaveFile");
    EXPECT_EQ(read("bfile.qdt"), QByteArray(10, 0x5A));
    GSub_SaveFile({1, 2}, path("new.qdx"), false);
    EXPECT_EQ(read("new.qdx"), QByteArray("\x01\x02", 2));
    EXPECT_EQ(entries(), (QStringList{"bfile.qdt", "new.qdx"}));
}

TEST_F(FileIo, ReadOnlyFileRefusesTheSaveAndStaysAsItWas) {
    write("bfile.qdt", "old");
    ASSERT_TRUE(
        QFile::setPermissions(path("bfile.qdt"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    try {
        GSub_SaveFile({1, 2, 3}, "bfile.qdt", true);
        FAIL();
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), FailureKind::FileAccess);
        EXPECT_TRUE(failure.description().contains(path("bfile.qdt")));
    }
    EXPECT_EQ(read("bfile.qdt"), QByteArray("old"));
    EXPECT_EQ(entries(), QStringList{"bfile.qdt"});
}

// Writing used to delete the old file first, so a write that failed part-way lost it.
TEST_F(FileIo, WriteFailingPartWayKeepsTheOldFileAndLeavesNoTemporaryFile) {
    // clang-format off
    struct Case { const char* what; qint64 failAfter; };
    const Case cases[] = {
        {"fails before the first byte", 0},
        {"fails after some bytes",      700},
        {"fails one byte short",        4095},
    };
    // clang-format on
    for (const Case& c : cases) {
        write("bfile.qdt", "the old archive");
        qint64 budget = c.failAfter;
        SetSaveWriterForTesting(
            [&budget](QIODevice& file, const char* data, qint64 size) -> qint64 {
                if (budget == 0) return -1;
                const qint64 n = std::min(size, budget);
                budget -= n;
                return file.write(data, n);
            });
        EXPECT_THROW(GSub_SaveFile(Bytes(4096, 0xAB), "bfile.qdt", true), Failure) << c.what;
        EXPECT_EQ(read("bfile.qdt"), QByteArray("the old archive")) << c.what;
        EXPECT_EQ(entries(), QStringList{"bfile.qdt"}) << c.what;
    }
}

TEST_F(FileIo, UncreatablePathIsAFailure) {
    EXPECT_THROW(GSub_SaveFile({1}, path("no/such/dir/file.qdx"), false), Failure);
    EXPECT_EQ(entries(), QStringList());
}

}  // namespace
