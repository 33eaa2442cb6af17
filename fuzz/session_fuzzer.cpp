// Arbitrary bytes as a sequence of what a person does in the editor session on a small archive:
// selecting, typing into the three boxes, renaming, 登録 and 削除, taking in a .qdx file and a
// table (each the session's own export with some bytes changed), undo, redo and 保存, on an
// archive of one or two blocks of short records. Every
// archive that 保存 gives opens again with its lines as they are, and undoing every step gives
// back the bytes of the archive as opened.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "biography/editor/EditorSession.h"
#include "biography/table/RecordTable.h"
#include "fuzz/SmallArchive.h"

namespace {

// The characters typed: letters, kana of both widths, kanji, a character with two spellings,
// line breaks and the shown CR, a control character, characters that cannot be stored and a
// lone surrogate.
constexpr char16_t kLoneSurrogate[] = {0xD800};
constexpr std::array<std::u16string_view, 16> kTyped{
    u"a",  u"Z",  u" ",  u"ｱ",  u"ア",
    u"漢", u"髙", u"～", u"\n", u"\r",
    u"␍",  u"\t", u"é",  u"😀",  std::u16string_view(kLoneSurrogate, 1),
    u"0"};

// Reads the input a byte at a time; past its end every byte is 0.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool more() const { return at_ < size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::u16string text() {
        std::u16string typed;
        for (int length = byte() % 12; length > 0; --length)
            typed += kTyped[byte() % kTyped.size()];
        return typed;
    }
    // bytes with a few of them replaced, each at a place the input chooses.
    Bytes changed(Bytes bytes) {
        if (bytes.empty()) return bytes;
        for (int changes = byte() % 4; changes > 0; --changes) {
            const std::size_t place = (std::size_t{byte()} << 8 | byte()) % bytes.size();
            bytes[place] = byte();
        }
        return bytes;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A person's few minutes in the editor; longer sequences mostly repeat what shorter ones do, at
// a cost that grows with them.
constexpr int kMostActions = 32;

// Whether two archives hold the same records byte for byte, which gives them the same lines.
bool SameRecords(const EditorSession& a, const EditorSession& b) {
    const std::vector<RetBlock>& x = a.archive().blocks;
    const std::vector<RetBlock>& y = b.archive().blocks;
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](const RetBlock& p, const RetBlock& q) { return p.Records == q.Records; });
}

// 保存: what it gives must open again, with the same records and so the same lines.
void SaveAndReopen(EditorSession& session) {
    const FileOut saved = session.save();
    if (saved.bytes.empty()) return;  // refused, with its notice
    EditorSession reopened;
    if (!reopened.open(saved.bytes, u"bfile.qdt").text.empty()) std::abort();
    if (!SameRecords(reopened, session)) std::abort();
    session.markSaved();
}

// Takes in a table of up to three records (or, one time in eight, the whole archive) as the session
// exports it, with some bytes changed. A few rows reach the same code as every row, and the
// whole archive's table, exported and parsed again on every such step, took most of the time.
void ImportTable(EditorSession& session, Input& input) {
    static constexpr std::array<std::u16string_view, 3> kNames{u"csv", u"tsv", u"json"};
    static constexpr std::array<TableFormat, 3> kFormats{TableFormat::Csv, TableFormat::Tsv,
                                                         TableFormat::Json};
    const std::size_t format = input.byte() % kFormats.size();
    Bytes table;
    if (const int rows = input.byte() % 8; rows == 7) {
        table = session.exportTable(kNames[format]).bytes;
    } else {
        std::vector<int> numbers;
        for (int row = 0; row < rows % 4; ++row)
            numbers.push_back(input.byte() % session.lineCount());
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        const std::string file =
            ExportRecordRows(session.archive().blocks, numbers, kFormats[format]);
        table.assign(file.begin(), file.end());
    }
    session.importTable(input.changed(std::move(table)),
                        u"table." + std::u16string(kNames[format]));
}

void Act(EditorSession& session, Input& input) {
    switch (input.byte() % 12) {
        case 0:
            session.select(input.byte() % session.lineCount());
            break;
        case 1:
        case 2:
            session.type(static_cast<SessionBox>(input.byte() % 3),
                         session.boxText(static_cast<SessionBox>(input.byte() % 3)) + input.text());
            break;
        case 3:
            session.breakTyping();
            break;
        case 4:
            session.rename(input.text());
            break;
        case 5:
            session.registerBlock();
            break;
        case 6:
            session.removeBlock();
            break;
        case 7:
            session.undo();
            break;
        case 8:
            session.redo();
            break;
        case 9:
            session.importRecord(input.changed(session.exportRecord().bytes));
            break;
        case 10:
            ImportTable(session, input);
            break;
        default:
            SaveAndReopen(session);
            break;
    }
}

// A session opened on a small archive, and the bytes that it saves before any edit.
struct Opened {
    EditorSession session;
    Bytes saved;
};

Opened Open(int blocks) {
    Opened opened;
    if (!opened.session.open(SmallArchiveFile(blocks), u"bfile.qdt").text.empty()) std::abort();
    opened.saved = opened.session.save().bytes;
    return opened;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::array<Opened, 2> kOpened{Open(1), Open(2)};
    Input input(data, size);
    const Opened& opened = kOpened[input.byte() % kOpened.size()];
    EditorSession session = opened.session;
    for (int action = 0; action < kMostActions && input.more(); ++action) Act(session, input);
    while (session.undo()) {
    }
    if (session.save().bytes != opened.saved) std::abort();
    return 0;
}
