/*
 * Splits a verb's arguments into operands and flags in one pass, then settles the result from what
 * that pass collected. FlagsOf cuts the table's flag string into a list; ParseVerbArguments drops
 * the dashes from those names, checks each option against them through Found, and afterwards picks
 * one error to return and puts the flags in the verb's order.
 */
#include "tools/verbs/VerbArguments.h"

#include "common/Utf8.h"

namespace {

// Records a name found as given: true when it is the verb's (or help's), otherwise it is kept
// as unknown.
struct Found {
    Arguments known;
    Arguments unknown;
    std::u16string unexpectedValue;

    bool take(const Arguments& names, const std::u16string& name) {
        if (std::ranges::find(names, name) == names.end()) {
            unknown.push_back(name);
            return false;
        }
        known.push_back(name);
        return true;
    }
};

}  // namespace

Arguments FlagsOf(const ArchiveVerb& verb) {
    Arguments flags;
    const std::u16string all = DecodeUtf8Replacing(verb.flags);
    std::size_t start = 0;
    while (start < all.size()) {
        // The last flag has no space after it, so npos is cut to the text's size: "--raw --force"
        // gives 0 to 5 and 6 to 13, then start is 14 and the loop ends.
        const std::size_t end = std::min(all.find(u' ', start), all.size());
        if (end > start) flags.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return flags;
}

VerbArguments ParseVerbArguments(const ArchiveVerb& verb, const Arguments& arguments) {
    const Arguments flags = FlagsOf(verb);
    Arguments names{u"h", u"help"};
    // Names are compared without their dashes, so each flag in the verb's table must begin with
    // two.
    for (const std::u16string& flag : flags) names.push_back(flag.substr(2));
    VerbArguments parsed;
    Found found;
    bool onlyOperands = false;
    for (const std::u16string& argument : arguments) {
        if (onlyOperands || argument.size() < 2 || argument[0] != u'-') {
            parsed.operands.push_back(argument);
        } else if (argument == u"--") {
            onlyOperands = true;
        } else if (argument.starts_with(u"--")) {
            // For "--force=1" assign is 7, so the name is the 5 units from index 2, "force".
            const std::size_t assign = argument.find(u'=');
            const std::u16string name = argument.substr(
                2, assign == std::u16string::npos ? std::u16string::npos : assign - 2);
            if (found.take(names, name) && assign != std::u16string::npos &&
                found.unexpectedValue.empty())
                found.unexpectedValue = argument.substr(0, assign);
        } else {
            for (std::size_t k = 1; k < argument.size(); ++k)
                found.take(names, argument.substr(k, 1));
        }
    }
    if (!found.unknown.empty()) {
        const std::u16string& name = found.unknown.front();
        parsed.error = (name.size() == 1 ? u"「-" : u"「--") + name + u"」は " +
                       DecodeUtf8Replacing(verb.name) + u" のオプションではありません。";
    } else if (!found.unexpectedValue.empty()) {
        parsed.error = u"「" + found.unexpectedValue + u"」には値を付けられません。";
    }
    parsed.help = std::ranges::find(found.known, u"h") != found.known.end() ||
                  std::ranges::find(found.known, u"help") != found.known.end();
    // Going through the verb's flags, not the names found, gives the table's order and drops
    // repeats.
    for (const std::u16string& flag : flags) {
        if (std::ranges::find(found.known, flag.substr(2)) != found.known.end())
            parsed.flags.push_back(flag);
    }
    return parsed;
}
