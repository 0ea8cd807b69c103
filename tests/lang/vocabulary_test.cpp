#include "packs.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace briskamot {
namespace {

std::ifstream project_file(const std::string& path) {
    return std::ifstream{std::filesystem::path{BRISKAMOT_SOURCE_FOLDER} / path};
}

std::vector<std::string> split(std::istream&& text) {
    return {std::istream_iterator<std::string>{text}, {}};
}

std::size_t word_count(const word_lists& words) {
    std::size_t count = 0;
    for (int initial = 0; initial < letter_count; ++initial)
        for (auto length = shortest_word; length <= longest_word; ++length)
            count += words.get_word_list(initial, length).size();
    return count;
}

void expect_vocabulary(language_code language, const std::string& accepted, const std::string& refused) {
    const auto words = pack_of(language).g_list_words;
    for (const auto& word : split(std::istringstream{accepted})) EXPECT_TRUE(words.contains(word)) << word;
    for (const auto& word : split(std::istringstream{refused})) EXPECT_FALSE(words.contains(word)) << word;
}

TEST_P(every_pack, holds_each_word_of_its_file_and_no_other) {
    const auto listed = split(project_file("src/lang/" + std::string{code_text(GetParam())} + "/words.txt"));
    EXPECT_EQ(word_count(pack.g_list_words), listed.size());
    for (const auto& word : listed) ASSERT_TRUE(pack.g_list_words.contains(word)) << word;
    EXPECT_TRUE(pack.g_list_words.get_word_list(get_letter_indice('X'), 3).empty());
}

TEST(vocabulary, each_english_list_has_its_size) {
    const auto words = pack_of(en).g_list_words;
    auto sizes = project_file("tools/words/en/sizes.txt");
    std::string heading;
    ASSERT_TRUE(std::getline(sizes, heading));
    for (char initial{}; sizes >> initial;)
        for (std::size_t length = shortest_word, size{}; length <= longest_word && sizes >> size; ++length)
            EXPECT_EQ(words.get_word_list(get_letter_indice(initial), length).size(), size) << initial << length;
    EXPECT_EQ(word_count(words), 22'372);
}

TEST(vocabulary, french_and_spanish_have_about_their_sizes) {
    EXPECT_NEAR(word_count(pack_of(fr).g_list_words), 28'082, 28'082 * 0.07);
    EXPECT_NEAR(word_count(pack_of(es).g_list_words), 15'894, 15'894 * 0.02);
}

// What each refuses, in this order: names, initialisms, abbreviations, numerals, stubs, another language's words.
// English then refuses what its dictionary's change of spelling made up, pieces of Latin and other set phrases, plurals
// of cries, abbreviations, acronyms and brands written as words, slurs, sneers at a class of people, and words cut
// short in speech.
// Spanish then refuses pieces of set phrases that say nothing alone, and laughter written as in chats.

TEST(vocabulary, english) {
    expect_vocabulary(en,
                      "THE WAS CATS GOES TAKEN OXEN KEY QUIZ COLOR COLOUR LEANT CAFE APP BIO TECH EMOJI XENON "
                      "NANA ZAG KOI RAD MAG ROOS REPOS ZEE KEG YEW LOUT SCUBA REC PROB SPOKED",
                      "LONDON JANE FBI DVD MRS ETC XIV III DIDN ISN OISEAU TIENE ERT CAMIZE "
                      "SITU VERSA HOCUS WHOAS AHEMS TANH REGEX NIMBY GOUDA TIPPEX WHITEY LIMEY YOB HICK AIN TIS WOT");
}

TEST(vocabulary, french) {
    expect_vocabulary(fr,
                      "ETE GARCON COEUR YEUX SANS AFIN SOMMES FUT IRIEZ AIMAIT BELLES JEUX GRAMME WATT MAMAN XENON "
                      "HERTZ LUX GAUSS RHINO EXAMS TEXTER",
                      "EUROPE LYON BEPO SNCF ADN LOL SECAM MME JANV KCAL COS ARCSIN XIV III JUSQU LORSQU NEC FUR WOULD "
                      "TIENE GOOD FRENCH KING GOGOL FRITZ CAFRES"); // Slurs last.
}

TEST(vocabulary, spanish) {
    expect_vocabulary(es,
                      "CASAS TIENE FUE ERES GATOS ROJA EPOCA ENGANO GUERO SUENO DAMELO KILOS YOGA ETC SEG MAX FLACOS "
                      "COSE NADABA PLAZO TIBIOS PELAN MOJABA MUELE HIELA MIMICA FIERO GUISAR SHOW ZAGA GUAU",
                      "MADRID PEDRO ZAMBIA ONU ADN SRA SRES AVDA AYTO LTDA PAG XIV III HER YES HAO WOULD OISEAU APP "
                      "VILO JAJA PUTO"); // Slurs last.
}

} // namespace
} // namespace briskamot
