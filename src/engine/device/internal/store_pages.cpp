#include "engine/device/internal/store_pages.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

namespace engine {
namespace {

/// The size of the store's pages, which it sets as it makes its file: taken when no header tells another.
constexpr size_t StorePageSize = 1024;
constexpr size_t FileHeaderSize = 100;
/// How a file's header starts.
constexpr std::string_view Magic("SQLite format 3\0", 16);
constexpr size_t LogHeaderSize = 32;
constexpr size_t FrameHeaderSize = 24;
constexpr uint8_t LeafIndexPage = 0x0a;
constexpr uint8_t InteriorIndexPage = 0x02;
/// How many overflow pages a row may take, so that a loop of damaged page numbers ends.
constexpr size_t MostOverflowPages = 1000;

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The number of `count` bytes at `at`, most significant first; none past the end.
std::optional<uint64_t> BigEndian(std::string_view bytes, size_t at, size_t count) {
    if (at + count > bytes.size()) return std::nullopt;
    uint64_t number = 0;
    for (size_t i = 0; i < count; ++i) number = number << 8 | static_cast<uint8_t>(bytes[at + i]);
    return number;
}

/// The variable-length number at `at`, which then points past it.
std::optional<uint64_t> Varint(std::string_view bytes, size_t& at) {
    uint64_t number = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= bytes.size()) return std::nullopt;
        const auto byte = static_cast<uint8_t>(bytes[at++]);
        if (i == 8) return number << 8 | byte;
        number = number << 7 | (byte & 0x7f);
        if ((byte & 0x80) == 0) return number;
    }
    return std::nullopt;
}

/// The page size that a header gives, or none when the number is not one.
std::optional<size_t> PageSizeOf(std::optional<uint64_t> number) {
    if (number == 1) return 65536;
    if (!number || *number < 512 || *number > 32768 || (*number & (*number - 1)) != 0) return std::nullopt;
    return *number;
}

/// The pages as the last commit left them: those of the file, with the committed frames of the log put over them.
class PageImages {
public:
    explicit PageImages(const std::filesystem::path& file)
        : _file(ReadBytes(file)), _log(ReadBytes(file.string() + "-wal")) {
        const bool hasHeader = _file.starts_with(Magic);
        const std::optional<size_t> logPageSize = PageSizeOf(BigEndian(_log, 8, 4));
        const std::optional<size_t> filePageSize = hasHeader ? PageSizeOf(BigEndian(_file, 16, 2)) : std::nullopt;
        _size = logPageSize.value_or(filePageSize.value_or(StorePageSize));
        _usable = _size - (filePageSize ? BigEndian(_file, 20, 1).value_or(0) : 0);
        for (size_t at = 0; at + _size <= _file.size(); at += _size) _pages[at / _size + 1] = Page(_file, at);
        if (logPageSize) PutCommittedFrames();
        if (Find(1).value_or("").starts_with(Magic)) LeaveOutFreePages();
    }

    size_t Usable() const { return _usable; }
    const std::map<uint64_t, std::string_view>& All() const { return _pages; }

    std::optional<std::string_view> Find(uint64_t number) const {
        const auto page = _pages.find(number);
        return page == _pages.end() ? std::nullopt : std::optional(page->second);
    }

private:
    std::string_view Page(const std::string& bytes, size_t at) const {
        return std::string_view(bytes).substr(at, _size);
    }

    /// Frames whose salts are the log's own, up to the last commit.
    void PutCommittedFrames() {
        std::map<uint64_t, std::string_view> uncommitted;
        for (size_t at = LogHeaderSize; at + FrameHeaderSize + _size <= _log.size(); at += FrameHeaderSize + _size) {
            if (_log.compare(at + 8, 8, _log, 16, 8) != 0) break;
            uncommitted[*BigEndian(_log, at, 4)] = Page(_log, at + FrameHeaderSize);
            if (*BigEndian(_log, at + 4, 4) == 0) continue;
            for (const auto& [number, page] : uncommitted) _pages[number] = page;
            uncommitted.clear();
        }
    }

    /// The list's trunk pages, and the pages that each names.
    void LeaveOutFreePages() {
        const std::optional<std::string_view> first = Find(1);
        std::optional<uint64_t> trunk = first ? BigEndian(*first, 32, 4) : std::nullopt;
        std::set<uint64_t> free;
        while (trunk && *trunk != 0 && free.insert(*trunk).second) {
            const std::optional<std::string_view> page = Find(*trunk);
            if (!page) break;
            const uint64_t leaves = BigEndian(*page, 4, 4).value_or(0);
            for (size_t i = 0; i < leaves; ++i) {
                if (const auto leaf = BigEndian(*page, 8 + 4 * i, 4)) free.insert(*leaf);
            }
            trunk = BigEndian(*page, 0, 4);
        }
        for (const uint64_t number : free) _pages.erase(number);
    }

    std::string _file;
    std::string _log;
    size_t _size = StorePageSize;
    size_t _usable = StorePageSize;
    std::map<uint64_t, std::string_view> _pages;
};

/// A value of a row as the record's serial type and body give it; none for a null or a blob.
std::optional<Value> ValueOf(uint64_t type, std::string_view body) {
    constexpr size_t IntegerSizes[] = {0, 1, 2, 3, 4, 6, 8};
    if (type >= 1 && type <= 6) {
        const size_t size = IntegerSizes[type];
        const uint64_t bits = *BigEndian(body, 0, size);
        const uint64_t sign = uint64_t{1} << (8 * size - 1);
        return static_cast<int64_t>((bits ^ sign) - sign);
    }
    if (type == 7) {
        const uint64_t bits = *BigEndian(body, 0, 8);
        double number = 0;
        std::memcpy(&number, &bits, sizeof number);
        return static_cast<float>(number);
    }
    if (type == 8 || type == 9) return int64_t(type - 8);
    if (type >= 13 && type % 2 == 1) return std::string(body);
    return std::nullopt;
}

size_t BodySize(uint64_t type) {
    constexpr size_t Sizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type < std::size(Sizes)) return Sizes[type];
    return type >= 12 ? (type - 12) / 2 : 0;
}

/// A record of two columns, a text key and its value, that fills the payload exactly.
void ReadRow(std::string_view record, Settings& rows) {
    size_t at = 0;
    const std::optional<uint64_t> headerSize = Varint(record, at);
    if (!headerSize || *headerSize > record.size()) return;
    std::vector<uint64_t> types;
    while (at < *headerSize && types.size() <= 2) {
        const std::optional<uint64_t> type = Varint(record, at);
        if (!type || *type == 10 || *type == 11) return;
        types.push_back(*type);
    }
    if (types.size() != 2 || at != *headerSize || types[0] < 13 || types[0] % 2 == 0) return;
    const size_t keySize = BodySize(types[0]);
    const size_t valueSize = BodySize(types[1]);
    // Each alone first: two sizes of a damaged header could add up past the largest number and wrap round.
    if (keySize > record.size() || valueSize > record.size()) return;
    if (*headerSize + keySize + valueSize != record.size()) return;
    std::optional<Value> value = ValueOf(types[1], record.substr(*headerSize + keySize));
    if (value) rows.insert_or_assign(std::string(record.substr(*headerSize, keySize)), std::move(*value));
}

/// The payload of the cell at `at`: what the page holds of it, and the overflow pages that follow. None when a page is
/// missing.
std::optional<std::string> PayloadAt(std::string_view page, size_t at, const PageImages& pages) {
    const std::optional<uint64_t> size = Varint(page, at);
    const size_t usable = pages.Usable();
    const size_t mostLocal = usable - 35;
    if (!size) return std::nullopt;
    size_t local = *size;
    if (*size > mostLocal) {
        const size_t least = (usable - 12) * 32 / 255 - 23;
        const size_t wanted = least + (*size - least) % (usable - 4);
        local = wanted <= mostLocal ? wanted : least;
    }
    if (at + local > page.size()) return std::nullopt;
    std::string payload(page.substr(at, local));
    std::optional<uint64_t> next = local < *size ? BigEndian(page, at + local, 4) : std::nullopt;
    for (size_t count = 0; payload.size() < *size; ++count) {
        const std::optional<std::string_view> overflow = next ? pages.Find(*next) : std::nullopt;
        if (!overflow || count == MostOverflowPages) return std::nullopt;
        payload += overflow->substr(4, std::min(usable - 4, *size - payload.size()));
        next = BigEndian(*overflow, 0, 4);
    }
    return payload;
}

/// The rows in the cells of a page of the table, leaf or interior; none of a page of any other kind.
void ReadPage(uint64_t number, std::string_view page, const PageImages& pages, Settings& rows) {
    const size_t start = number == 1 ? FileHeaderSize : 0;
    const auto kind = static_cast<uint8_t>(page[start]);
    if (kind != LeafIndexPage && kind != InteriorIndexPage) return;
    const size_t headerSize = kind == LeafIndexPage ? 8 : 12;
    const size_t childSize = kind == LeafIndexPage ? 0 : 4;
    const uint64_t cells = BigEndian(page, start + 3, 2).value_or(0);
    for (size_t i = 0; i < cells; ++i) {
        const std::optional<uint64_t> cell = BigEndian(page, start + headerSize + 2 * i, 2);
        if (!cell || *cell + childSize >= page.size()) continue;
        if (const auto payload = PayloadAt(page, *cell + childSize, pages)) ReadRow(*payload, rows);
    }
}

}  // namespace

Settings ReadRowsOfPages(const std::filesystem::path& file) {
    const PageImages pages(file);
    Settings rows;
    for (const auto& [number, page] : pages.All()) ReadPage(number, page, pages, rows);
    return rows;
}

}  // namespace engine
