#pragma once
//! Constants of the condenser model, each with its unit.

#include <cstdint>

namespace morv::k {

// Bounds of the model's indexed properties and program-wide arrays (element 0 included).

//! Highest component index of a stream's fractions `Xh`, `Xm`, and of the residual array.
inline constexpr int16_t lastFraction = 21;
//! Highest index of the unknown flags `IPOM`.
inline constexpr int16_t lastFlag = 10;
//! Highest index of the Newton vector `xx`.
inline constexpr int16_t lastVariable = 9;
//! Highest index of the auxiliary array `z` passed through the Newton method.
inline constexpr int16_t lastAuxiliary = 10;
//! Highest index of the program-wide residual array `Rezidua`.
inline constexpr int16_t lastResidual = 21;
//! Highest index of the program-wide array of the unknowns' positions `Nezname`.
inline constexpr int16_t lastPosition = 21;
//! Most points a sensitivity analysis stores; its arrays hold elements 0 to this.
inline constexpr int16_t maxAnalysisPoints = 100;

// Physical constants of the heat-transfer correlations. The model keeps its own rounded pi
// in every formula, and the Archimedes number of condensation on the bundle its own g.

//! pi as every formula of the model uses it [-]
inline constexpr double pi = 3.1415;
//! Acceleration due to gravity [m/s2]
inline constexpr double g = 9.80665;
//! Acceleration due to gravity in the Archimedes number of condensation on the bundle [m/s2]
inline constexpr double gArchimedesShell = 9.806;
//! Offset of the kelvin scale: T [K] = t [°C] + kelvinOffset [K]
inline constexpr double kelvinOffset = 273.15;

// Mean properties of the streams.

//! A negative mean velocity in the tubes or across the bundle is replaced by this [m/s].
inline constexpr double velocityFloor = 1e-6;
//! A negative balance effectiveness Pterm or capacity ratio Rkap is replaced by this [-].
inline constexpr double balanceFloor = 1e-6;
//! A bubble or dew point of the property library below this means none was found [K].
inline constexpr double pointFoundFrom = 1.0;

// Initial settings.

//! Heat-transfer method of the condensing side of a new condensation model.
inline constexpr int16_t initialMethod = 1;
//! Basic damping constant of the design solve [-].
inline constexpr double basicDamping = 0.4;

// Friction factor and pressure drops.

//! Tube flow is laminar below this Reynolds number [-]: lambda = 64 / Re.
inline constexpr double laminarReynolds = 2200.0;
//! Tube flow is turbulent from this Reynolds number [-] (Colebrook equation).
inline constexpr double turbulentReynolds = 4000.0;
//! Friction factor at the start of the transition zone, Re = 2200 [-].
inline constexpr double transitionFriction = 0.0291;
//! Start value of the friction factor of the Colebrook iteration [-].
inline constexpr double colebrookStart = 0.1;
//! The iteration ends when the relative change of sqrt(lambda) is at most this [-].
inline constexpr double colebrookTolerance = 1e-5;
//! sqrt(lambda) that replaces a Newton value of 0 or below [-].
inline constexpr double colebrookRestart = 0.0001;
//! Most passes of the Colebrook iteration; one more raises 6 (converging arguments need
//! at most about 20).
inline constexpr int colebrookPasses = 100;

//! Tube-side Reynolds number from which the smaller local losses of one pass apply [-].
inline constexpr double tubeLossReynolds = 4000.0;
//! Nozzle Reynolds number from which a tube-side nozzle loses one velocity head, not two [-].
inline constexpr double tubeNozzleReynolds = 4000.0;
//! Nozzle Reynolds number from which a shell-side nozzle loses one velocity head, not two [-].
inline constexpr double shellNozzleReynolds = 10000.0;

//! Shell-side flow is laminar below this Reynolds number of the hydraulic diameter [-].
inline constexpr double shellLaminarReynolds = 100.0;
//! The first laminar form of the bundle friction holds below this Reynolds number [-].
inline constexpr double shellCreepingReynolds = 70.0;
//! Highest shell-side Reynolds number the turbulent bundle friction is used with [-].
inline constexpr double shellReynoldsCap = 40000.0;
//! Lowest Reynolds number the in-line bundle friction is evaluated at [-].
inline constexpr double inlineReynoldsFloor = 10000.0;
//! Transverse pitch ratio below which the turbulent forms use the mean with this value [-].
inline constexpr double transversePitchLimit = 1.5;
//! Upper end of the interpolation between the laminar and the turbulent bundle friction [-].
inline constexpr double shellTransitionReynolds = 2000.0;
//! Bundles with fewer rows than this get the row correction of the friction [-].
inline constexpr double fewRows = 10.0;
//! A number of baffles below this counts as no baffle [-].
inline constexpr double baffleThreshold = 0.9;
//! Share of the segment pressure drop left when there is no baffle [-].
inline constexpr double unbaffledShare = 0.2;
//! Loss coefficient of one baffle window [velocity heads].
inline constexpr double windowLoss = 1.5;
//! Tolerance of |cos x - c| in the half-angle iteration of a baffle window [-].
inline constexpr double windowAngleTolerance = 1e-5;

// Residuals of the solves.

//! Number of equations and of unknowns of a design solve.
inline constexpr int16_t equations = 3;
//! Number of main quantities in the Newton vector (elements 1 to 8).
inline constexpr int16_t mainQuantities = 8;
//! The duty stands in the Newton vector divided by this [W].
inline constexpr double dutyScale = 10000.0;
//! Lowest ratio of the end temperature differences of the rate equation [-].
inline constexpr double temperatureRatioFloor = 1e-6;

// The design solve.

//! Start value of the inside heat-transfer coefficient [W/m2/K].
inline constexpr double startAlfai = 180.0;
//! Start value of the outside heat-transfer coefficient [W/m2/K].
inline constexpr double startAlfao = 150.0;
//! Tolerance of the largest relative correction of the Newton method [-].
inline constexpr double designTolerance = 0.0005;
//! Inerts above this mole fraction (in single precision) damp the solve of methods 2 to 4 [-].
inline constexpr float someInerts = 0.01f;
//! Inerts above this mole fraction (in single precision) damp every method [-].
inline constexpr float manyInerts = 0.05f;
//! The basic damping is divided by this with some inerts [-].
inline constexpr int16_t someInertsDamping = 25;
//! The basic damping is divided by this with many inerts [-].
inline constexpr int16_t manyInertsDamping = 45;
//! With many inerts the tolerance is multiplied by this [-].
inline constexpr double manyInertsTolerance = 5.0;
//! Tolerance of a point of the sensitivity analysis [-].
inline constexpr double analysisTolerance = 0.001;
//! Damping of a point of the sensitivity analysis [-].
inline constexpr double analysisDamping = 0.5;

// The check of a design solve's result.

//! Largest residual of a solution as a fraction of the duty [-]; with many inerts it is
//! multiplied by `manyInertsTolerance`, as the tolerance of the solve is.
inline constexpr double solutionResidual = 1e-4;
//! Most readings of the residuals at one point while the kept coefficients settle.
inline constexpr int settleReadings = 30;
//! Estimates whose balances at the first evaluation of a solve hold to this many times the bound
//! of a solution are read settled as a candidate design.
inline constexpr double startMayHold = 10.0;
//! Steps of the substitution with held coefficients at most.
inline constexpr int heldSteps = 40;
//! A step whose residuals come within this many times the bound is read settled.
inline constexpr double heldSettleFrom = 3.0;
//! The smallest share of a step the substitution takes after its residuals grew.
inline constexpr double heldSmallestShare = 1.0 / 16.0;
//! A step whose largest residual is above this share of the step before's does not fall...
inline constexpr double heldFalling = 0.98;
//! ... and after this many such steps in a row the substitution stops.
inline constexpr int heldStalled = 4;
//! The Newton method finishes from the substitution's best point when its largest residual is
//! below this many times the bound.
inline constexpr double heldPolishFrom = 1e3;
//! How far an unknown kept at its estimate is moved to measure how far it may move [K, -].
inline constexpr double heldBandTemperature = 1.0;
inline constexpr double heldBandShare = 0.01;
//! Evaluations with the balances solved at most for one value of an unknown of the rate equation
//! alone, and the share of the bound within which its balances then hold.
inline constexpr int balanceSteps = 8;
inline constexpr double balanceShare = 0.25;
//! Secant steps of the rate equation on one unknown at most, and the halvings of a step into
//! the region where its balances have no physical solution.
inline constexpr int rateSteps = 30;
inline constexpr int rateHalvings = 10;
//! Bisections towards the nearest value of that unknown at which the balances are physical.
inline constexpr int feasibleBisections = 24;
//! Values of that unknown probed each way from its estimate, at distances growing fourfold.
inline constexpr int feasibleProbes = 8;
//! How far the rate equation on one unknown moves a flow (a factor either way) and the vapour's
//! inlet above its dew point [K].
inline constexpr double heldFlowRange = 1e-3;
inline constexpr double heldInletRange = 500.0;
//! A calculation's design whose largest residual lies above this share of the bound is solved
//! once more with a finer tolerance.
inline constexpr double comfortable = 0.5;
//! Steps from estimates close to a design towards the design nearest to them at most.
inline constexpr int nearerSteps = 3;
//! Bisections of the way from the estimates to a design.
inline constexpr int wayBisections = 8;
//! Two designs are the same when their unknowns differ by no more than this [K, -].
inline constexpr double sameTemperature = 0.05;
inline constexpr double sameShare = 5e-4;
//! The readings of a design's claimed residual go on until they change by less than this part of
//! the bound, and no more than this many [-].
inline constexpr double claimSettled = 0.05;
inline constexpr int claimReadings = 10;
//! The tolerance of a Newton solve once more from a converged point whose residuals lie above
//! the bound, as a part of the first solve's [-].
inline constexpr double finerTolerance = 0.1;
//! How closely the equations must fix an unknown not to be named: a temperature [K], any other as
//! a part of its value [-].
inline constexpr double fixedTemperature = 1.0;
inline constexpr double fixedShare = 1e-2;
//! The step of a difference at a design where nothing says how far an unknown may move, as a
//! part of its largest step (1 K or 1 % of its value), and the smallest part of that step a
//! difference takes [-].
inline constexpr double bandStepShare = 0.1;
//! Points along the way the equations leave the loosest unknown of a design are read from this
//! many times its band, doubling, up to the last [-]; the two other unknowns are re-solved at
//! each by this many chord steps.
inline constexpr double bandProbeFrom = 2.0;
inline constexpr double bandProbeReach = 16.0;
inline constexpr int bandChordSteps = 2;
//! A band beyond these says that the equations do not fix the unknown at all [K, -].
inline constexpr double unfixedTemperature = 1000.0;
inline constexpr double unfixedShare = 10.0;
//! A reading's change from the one before, times this, bounds what the residuals may still
//! move while the coefficients settle (readings that contract by a factor of 0.9 or less) [-].
inline constexpr double settleDrift = 10.0;
//! Readings whose changes shrink by at least this ratio are settling; readings whose changes do
//! not shrink this many times in a row are given up.
inline constexpr double settleContraction = 0.9;
inline constexpr int settleGivenUp = 3;
//! Steps of the held equations' Newton method that polish a design near the bound at most [-].
inline constexpr int polishSteps = 3;
//! A retry of the search gives its Newton solve up when this many iterates in a row have not
//! brought the largest residual below this share of the smallest yet [-].
inline constexpr int stallIterates = 12;
inline constexpr double stallFall = 0.999;
//! A change between two readings of at most this fraction of the duty is the rounding of the
//! single-precision coefficients, which the readings may circle in: settled [-].
inline constexpr double settleFloor = 1e-6;
//! A piece of the tube length below a step of the model is read for a shorter solution when
//! the rate equation's residual estimated just below the step, with the wall temperatures of
//! the accepted solution, is above minus this fraction of the duty [-]. The estimate differed
//! from the settled residual by at most 1.1e-3 of the duty near zero and 11 % of its value
//! further from it, over the catalogue's constructions, the methods and inert fractions.
inline constexpr double shorterScreen = 0.02;
//! How much shorter than an accepted tube length a design is looked for: down to the length
//! divided by this [-].
inline constexpr double shorterReach = 1.5;
//! The length just below a step of the model, as a fraction of the step's length [-]: well
//! above the rounding of the single-precision tube length.
inline constexpr double belowStep = 1e-6;
//! First step of the search for a length on the other side of the rate equation's zero, as a
//! fraction of the length; it doubles at each try [-].
inline constexpr double bracketStep = 0.01;
//! Tries of that search.
inline constexpr int bracketTries = 12;
//! The bisection ends when the lengths differ by this fraction of the length or less [-].
inline constexpr double bisectionWidth = 1e-7;

// The single-phase solve.

//! Tolerance of the largest relative correction of the Newton method [-].
inline constexpr double singlePhaseTolerance = 0.001;
//! Damping of the Newton method [-].
inline constexpr double singlePhaseDamping = 0.5;
//! Iteration limit when none is given.
inline constexpr int16_t singlePhaseIterations = 50;
//! Start value of both heat-transfer coefficients [W/m2/K].
inline constexpr double singlePhaseStartCoefficient = 180.0;
//! Smallest tube length and shell diameter of a real exchanger [m].
inline constexpr float smallestDimension = 0.05f;
//! The longest tube of an apparatus a design may have [m]: a longer one is no design, as where a
//! vanishing coefficient leaves the rate equation wanting an area beyond any exchanger.
inline constexpr double longestTube = 1000.0;
//! Smallest flow of a real task [kg/s].
inline constexpr double smallestFlow = 0.001;
//! Smallest area of a real task [m2].
inline constexpr float smallestArea = 0.02f;
//! D of the P-NTU relation when its radicand (1 + R)² - 4 R ip is not positive [-].
inline constexpr double radicandFallback = 0.1;
//! From this argument on the hyperbolic cotangent of the P-NTU relation is taken as 1 [-].
inline constexpr double cothCutOff = 25.0;

// Heat-transfer methods.

//! The method that takes the fixed coefficients AlfaiK, AlfaoK in place of the correlations.
inline constexpr int16_t fixedCoefficientMethod = 4;
//! The method a number above the last one is lowered to on the shell side.
inline constexpr int16_t fallbackMethod = 3;

} // namespace morv::k
