#pragma once

#include <random>
#include <string>
#include <vector>

namespace test {

/// Level texts that no designer means to write: separators alone, stray line ends, unfinished cells, bytes that are
/// no text, numbers out of range, very long lines, many lanes, and random mixtures of all of these.
inline std::vector<std::string> HostileLevelTexts() {
    std::vector<std::string> texts = {"",
                                      "\n\n\r\n",
                                      ";;;,,,",
                                      "_",
                                      "___",
                                      "p",
                                      "p_",
                                      "_p_0",
                                      "p__0_1",
                                      "p_0_",
                                      "coin;2;wall\n\n2",
                                      std::string(1, '\0') + "p_0;coin",
                                      "\xff\xfe;\xc3,p_\xc3",
                                      "\t;\t\n\t,\t",
                                      "99999999999;-;+;1e3;0x10\ncoin",
                                      " -0 ; +7 \n p_0;p_1,coin"};
    texts.push_back(std::string(20'000, ';') + "p_0,coin" + std::string(20'000, ','));
    std::string manyLanes;
    for (int lane = 0; lane < 300; ++lane) manyLanes += "p_1,coin;2\n";
    texts.push_back(manyLanes);

    std::mt19937 random(7);
    const std::string alphabet = "p_012;, \t\r\n-+\xff";
    for (int i = 0; i < 300; ++i) {
        std::string text(random() % 40, ' ');
        for (char& character : text) character = alphabet[random() % alphabet.size()];
        texts.push_back(text);
    }
    return texts;
}

}  // namespace test
