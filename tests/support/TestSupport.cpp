/*
 * Helpers shared by the tests, mostly guards that record some process or file state when built and
 * put it back when they end. The scripted boxes, temporary folder, write permissions, environment
 * variable and C locale are each restored in the destructor, so guards nested in one scope undo
 * their changes in reverse order. The free functions read a file's bytes, encode one character as
 * UTF-8 and capture the number of a raised run-time error.
 */
#include "TestSupport.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testsupport {

// m_scope is built from m_service, so the header must keep m_service declared first; otherwise the
// scope would install a service that is not yet constructed.
ScriptedBoxes::ScriptedBoxes() : m_scope(m_service) {}

// Checked only here, so a box shown anywhere during the test's lifetime is caught.
ScriptedBoxes::~ScriptedBoxes() {
    for (const auto& box : m_service.unexpected())
        ADD_FAILURE() << "Unexpected " << (box.input ? "input box" : "message box") << " [" << box.title
                      << "] style " << box.style << ": " << box.text;
}

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "morv-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, which is why the writable buffer of tmpl is
    // passed.
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    m_path = tmpl;
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::string TempDir::file(const std::string& name) const {
    return m_path + "/" + name;
}

ReadOnly::ReadOnly(std::string path)
    : m_path(std::move(path)), m_previous(std::filesystem::status(m_path).permissions()) {
    namespace fs = std::filesystem;
    // Only the write bits go; m_previous was read in the initializer before this change.
    fs::permissions(m_path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

ReadOnly::~ReadOnly() {
    std::error_code ignored;
    std::filesystem::permissions(m_path, m_previous, ignored);
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string utf8(char32_t c) {
    std::string s;
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    // Example: U+00E9 gives 0xC0|(0xE9>>6) = 0xC3 here, then 0x80|(0xE9&0x3F) = 0xA9 below: C3 A9.
    if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    // Every multi-byte form ends with this continuation byte of the low six bits.
    s += static_cast<char>(0x80 | (c & 0x3F));
    return s;
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path p = file(name);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << bytes;
    return p.string();
}

EnvironmentVariable::EnvironmentVariable(std::string name, const std::optional<std::string>& value)
    : m_name(std::move(name)) {
    // m_previous stays empty for an unset variable, so the destructor removes it again.
    if (const char* old = std::getenv(m_name.c_str())) m_previous = old;
    if (value)
        ::setenv(m_name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(m_name.c_str());
}

EnvironmentVariable::~EnvironmentVariable() {
    if (m_previous)
        ::setenv(m_name.c_str(), m_previous->c_str(), 1);
    else
        ::unsetenv(m_name.c_str());
}

ProcessLocale::ProcessLocale(const std::string& name) {
    if (const char* old = std::getenv("LOCPATH")) m_previousLocPath = old;
    // Copied into a string at once, since the next setlocale call may overwrite the returned text.
    m_previous = std::setlocale(LC_ALL, nullptr);
    ::setenv("LOCPATH", MORV_TEST_LOCALES, 1);
    if (!std::setlocale(LC_ALL, name.c_str())) {
        ADD_FAILURE() << "The C library's locale " << name << " cannot be set: it is compiled into "
                      << MORV_TEST_LOCALES << " by the build from the Debian package locales "
                      << "(scripts/test installs it).";
        // m_set stays false, but the destructor still restores LOCPATH and the previous locale.
        return;
    }
    m_set = true;
    const std::string point = std::localeconv()->decimal_point;
    if (name == DecimalComma && point != ",")
        ADD_FAILURE() << "The locale " << name << " writes \"" << point
                      << "\" as its decimal point, not a comma.";
}

ProcessLocale::~ProcessLocale() {
    if (m_previousLocPath)
        ::setenv("LOCPATH", m_previousLocPath->c_str(), 1);
    else
        ::unsetenv("LOCPATH");
    if (!std::setlocale(LC_ALL, m_previous.c_str()))
        ADD_FAILURE() << "The C library's locale " << m_previous << " cannot be restored.";
}

std::string processLocaleName(const std::string& name) {
    // "cs_CZ.UTF-8" holds characters that googletest does not accept in a parameter name.
    return name == ProcessLocale::DecimalComma ? "DecimalComma" : name;
}

int32_t errorNumberOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const platform::RunTimeError& e) {
        return e.number();
    }
    // Only RunTimeError is caught; any other exception passes out to the test.
    ADD_FAILURE() << "no run-time error was raised";
    return 0;
}

} // namespace testsupport
