/*
 * Holds the constant table that ties each verb's name to its usage text, operand range, run
 * function and flags. Callers reach it through AllVerbs and find in one entry what they need to
 * print help, check the operand count, parse the flags and call the verb. The range leaves flags
 * out: import takes 2 to 3, since OUT can be omitted. The usage string and the flag string of an
 * entry are written separately, so a new flag has to go into both.
 */
#include "tools/verbs/Verbs.h"

namespace {

// clang-format off
const ArchiveVerb kVerbs[] = {
    {"unpack", "[--force] ARCHIVE DIR",
     "ARCHIVE の各エントリを DIR/0000.bin, DIR/0001.bin, … に書き出します。\n"
     "すでに何かあるフォルダーには --force を付けたときだけ書き出します。",
     2, 2, RunUnpack, "--force", true},
    {"pack",   "[--raw] [--no-backup] [--force] DIR ARCHIVE",
     "DIR の .bin ファイルを名前順に ARCHIVE にまとめます。\n"
     "エディターで読み込めることを確かめてから書き出します。--raw なら確かめません。",
     2, 2, RunPack, "--raw --no-backup --force", true},
    {"resave", "[--no-backup] [--force] ARCHIVE OUT",
     "ARCHIVE を読み込み、エディターが保存するとおりに OUT に保存します。",
     2, 2, RunResave, "--no-backup --force"},
    {"sample", "OUT [BLOCKS]",
     "架空の武将の BLOCKS ブロック (省略時は 3) のアーカイブを OUT に書き出します。",
     1, 2, RunSample},
    {"export", "ARCHIVE OUT.csv|OUT.tsv|OUT.json",
     "ARCHIVE の全武将を 1 件 1 行の表にして、CSV、TSV か JSON で OUT に書き出します。",
     2, 2, RunExport},
    {"import", "[--dry-run] [--keep-mine|--take-theirs] [--no-backup] [--force] "
               "ARCHIVE IN.csv|IN.tsv|IN.txt|IN.json OUT",
     "CSV、TSV か JSON の表で変わったところを ARCHIVE に当てはめ、OUT に保存します。\n"
     "IN.txt は表計算ソフトの「Unicode テキスト」です。\n"
     "OUT は ARCHIVE と同じでもかまいません。受け付けられない表、何も変わらない表なら\n"
     "何も書き出しません。\n"
     "IN が diff のパッチなら、変更前の値の項目だけを変更後にします。ほかの値の項目が\n"
     "あれば何も書き出しません。--keep-mine ならその項目はアーカイブの値のまま、\n"
     "--take-theirs ならパッチの値にして、残りを当てます。\n"
     "--dry-run なら何も書き出さず、変わる項目を 1 行ずつ表示します (OUT は省けます)。",
     2, 3, RunImport, "--dry-run --keep-mine --take-theirs --no-backup --force"},
    {"diff",   "OLD NEW [OUT.csv|OUT.tsv|OUT.json]",
     "2 つのアーカイブで番号ごとに違う項目を 1 行ずつ表示します。OUT を付けると、\n"
     "違う項目ごとに変更前と変更後を書いたパッチを書き出します。import で OLD に当てる\n"
     "と NEW になります。\n"
     "終了コードは同じなら 0、違えば 1、エラーなら 2 です。",
     2, 3, RunDiff},
    {"find",   "TEXT ARCHIVE",
     "武将名、ふりがな、生年、列伝に TEXT を含む記録を、エディターの検索と同じく\n"
     "大文字と小文字、全角と半角を区別せずに探し、項目ごとに 1 行ずつ表示します。\n"
     "終了コードは見つかれば 0、なければ 1、エラーなら 2 です。",
     2, 2, RunFind},
    {"list",   "ARCHIVE",
     "武将名の一覧を、エディターの一覧と同じ形で 1 行ずつ表示します。",
     1, 1, RunList},
};
// clang-format on

}  // namespace

// The span points into the static array, so it stays valid for the whole run.
std::span<const ArchiveVerb> AllVerbs() {
    return kVerbs;
}
