#pragma once

#include <map>
#include <string>

#include "data/StringMap.h"
#include "engine/base/Singleton.h"

namespace vork {

/// The display texts by text key. Only the keys of its list are taken from "fonts/chn_words.txt".
class DataMapConfig : public Singleton<DataMapConfig> {
public:
    /// Fills the key list; this comes before the text file is read.
    void init(int = 1) { initChineseKeyMap(); }
    /// The text keys, numbered from 1.
    std::map<int, std::string> getChineseKeyMap() const { return keyList; }

    void setChineseDataMap(StringMap table) { texts = std::move(table); }
    /// Empty for a key without a text.
    std::string queryChineseWord(const std::string& key) const { return textOf(texts, key); }

private:
    void initChineseKeyMap();

    std::map<int, std::string> keyList;
    StringMap texts;
};

} // namespace vork
