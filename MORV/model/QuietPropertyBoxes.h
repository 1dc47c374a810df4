#pragma once
//! The mixture objects of both streams of a model without boxes of their own for a while.

#include "MORV/model/TARMST.h"

#include <cstdint>

namespace morv {

//! For its lifetime the mixture objects of both streams show no boxes of their own (their limit
//! of counted boxes is 0): a property asked for at a point that a solve only tries fails that try
//! alone, and the caller says what failed. Each object's limit comes back at the end.
class QuietPropertyBoxes {
public:
    explicit QuietPropertyBoxes(TARMST& m) : m_tube(m.Tr().S()), m_shell(m.Pl().S()) {
        m_tubeLimit = m_tube.MaxErrHlas();
        m_shellLimit = m_shell.MaxErrHlas();
        m_tube.MaxErrHlas(0);
        m_shell.MaxErrHlas(0);
    }
    ~QuietPropertyBoxes() {
        m_tube.MaxErrHlas(m_tubeLimit);
        m_shell.MaxErrHlas(m_shellLimit);
    }
    QuietPropertyBoxes(const QuietPropertyBoxes&) = delete;
    QuietPropertyBoxes& operator=(const QuietPropertyBoxes&) = delete;

private:
    kwelar::Smes& m_tube;
    kwelar::Smes& m_shell;
    int16_t m_tubeLimit = 0, m_shellLimit = 0;
};

} // namespace morv
