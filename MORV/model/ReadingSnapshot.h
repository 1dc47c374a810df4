#pragma once
//! The fields of the exchanger model and of the condensation model as a reading of the residuals
//! left them: the coefficients the next reading starts from among them.

#include "MORV/model/TARMMORV.h"
#include "MORV/model/TARMST.h"

#include <memory>

namespace morv {

//! The fields of both models as a reading left them, to be put back after evaluations elsewhere.
class ReadingSnapshot {
public:
    ReadingSnapshot(TARMST& m, TARMMORV& condenser)
        : m_m(m), m_condenser(condenser), m_exchanger(m.fieldCopy()), m_kept(condenser.fieldCopy()) {}
    void restore() const {
        m_m.restoreFields(*m_exchanger);
        m_condenser.restoreFields(*m_kept);
    }

private:
    TARMST& m_m;
    TARMMORV& m_condenser;
    std::unique_ptr<TARMST> m_exchanger;
    std::unique_ptr<TARMMORV> m_kept;
};

} // namespace morv
