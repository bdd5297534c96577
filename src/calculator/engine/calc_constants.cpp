/*
 * Holds the built-in table of scientific constants and unit factors as text records with five
 * fields: number, symbol, description, value in E notation, and unit. ScientificConstants parses
 * every record once, on its first call, through ParseConstantRecord and keeps the result for the
 * rest of the run. ConstantText hands out the raw records. ConstantListValue and ConstantValueText
 * write a value for the list and for the picked box. EnterPickedConstant turns the picked text
 * into the calculator's x through the Engine.
 */
#include "calculator/engine/calc_constants.h"

#include "calculator/engine/calc_engine.h"
#include "shapedata/vb_format.h"

#include <QList>

namespace Calc {

namespace {

// Physical constants at the table's six significant digits, from the 2018 recommended values;
// unit factors as the table has always given them.
constexpr std::array<QStringView, kConstantCount> kRecords = {
    u"1<+>°<+>degree (angle)<+>1.74533E-02<+>rad",
    u"2<+>'<+>minute (angle)<+>2.90888E-04<+>rad",
    u"3<+>\"<+>second (angle)<+>4.84814E-06<+>rad",
    u"4<+>AU<+>astronomical unit<+>1.49598E+11<+>m",
    u"5<+>G (g)<+>accelaration of fall<+>9.80665E+00<+>m/s²",
    u"6<+>grade<+>grade<+>1.57080E-02<+>rad",
    u"7<+>kn<+>knot<+>5.14444E-01<+>m/s",
    u"8<+>l.y.<+>light year<+>9.46053E+15<+>m",
    u"9<+>n.mile<+>nautical mile<+>1.85200E+03<+>m",
    u"10<+>pc<+>parsec<+>3.08568E+16<+>m",
    u"11<+>year<+>tropical year<+>3.15569E+07<+>s",
    u"12<+>acre<+>acre<+>4.04686E+03<+>m²",
    u"13<+>barrel<+>US barrel for petroleum<+>1.58987E-01<+>m³",
    u"14<+>bblUS<+>dry barrel<+>1.15627E-01<+>m³",
    u"15<+>bushel UK<+>bushel<+>3.63688E-02<+>m³",
    u"16<+>bushel US(bu)<+>bushel<+>3.52391E-02<+>m³",
    u"17<+>chain<+>chain (surveyors)<+>2.01168E+01<+>m",
    u"18<+>cu<+>US cup<+>2.36588E-04<+>m³",
    u"19<+>dry ptUS<+>dry pint<+>5.50610E-04<+>m³",
    u"20<+>fath<+>fathom (surveyors)<+>1.82880E+00<+>m",
    u"21<+>fbm<+>board foot<+>2.35974E-03<+>m³",
    u"22<+>flozUK<+>fluid ounce<+>2.84131E-05<+>m³",
    u"23<+>flozUS<+>fluid ounce<+>2.95735E-05<+>m³",
    u"24<+>fath<+>fathom<+>1.82880E+00<+>m",
    u"25<+>ftUS<+>foot (surveyors=US)<+>3.04801E-01<+>m",
    u"26<+>galUK<+>gallon (United Kingdom)<+>4.54609E-03<+>m³",
    u"27<+>galUS<+>gallon (United States)<+>3.78541E-03<+>m³",
    u"28<+>in<+>inch<+>2.54000E-02<+>m",
    u"29<+>mil<+>mil<+>2.54000E-05<+>m",
    u"30<+>mile<+>mile (International)<+>1.60934E+03<+>m",
    u"31<+>miUS<+>US statute mile<+>1.60935E+03<+>m",
    u"32<+>mph<+>miles per hour<+>4.47040E-01<+>m/s",
    u"33<+>pk<+>peck<+>8.80977E-03<+>m³",
    u"34<+>ptUK<+>pint<+>5.68262E-04<+>m³",
    u"35<+>ptUS<+>liquid pint<+>4.73176E-04<+>m³",
    u"36<+>tbsp<+>tablespoon<+>1.47868E-05<+>m³",
    u"37<+>tsp<+>teaspoon<+>4.92892E-06<+>m³",
    u"38<+>yd<+>yard<+>9.14400E-01<+>m",
    u"39<+>ydUS<+>US yard<+>9.14402E-01<+>m",
    u"40<+>at<+>technical atmosphere<+>9.80665E+04<+>Pa",
    u"41<+>atm<+>standard atmosphere<+>1.01325E+05<+>Pa",
    u"42<+>ct<+>metric carat<+>2.00000E-04<+>kg",
    u"43<+>D<+>denier<+>1.11111E-07<+>kg/m",
    u"44<+>G<+>gravitational constant<+>6.67430E-11<+>Nm²/kg²",
    u"45<+>kgF<+>kilogram-force<+>9.80665E+00<+>N",
    u"46<+>mH2O<+>meter of water<+>9.80665E+03<+>Pa",
    u"47<+>mmHg<+>mm of mercury<+>1.33322E+02<+>Pa",
    u"48<+>PS<+>metric horsepower<+>7.35499E+02<+>W",
    u"49<+>Torr<+>torr<+>1.33322E+02<+>Pa",
    u"50<+>cwt (UK)<+>hundred-weight<+>5.08023E+01<+>kg",
    u"51<+>cwt (US)<+>hundred-weight<+>4.53592E+01<+>kg",
    u"52<+>ft.lbf<+>foot pound of force<+>1.35582E+00<+>J",
    u"53<+>ftH2O<+>foot of water<+>2.98907E+03<+>Pa",
    u"54<+>gr<+>grain<+>6.47989E-05<+>kg",
    u"55<+>HP<+>horsepower<+>7.45700E+02<+>W",
    u"56<+>inH2O<+>inch of water<+>2.49089E+02<+>Pa",
    u"57<+>inHg<+>inch of mercury<+>3.38639E+03<+>Pa",
    u"58<+>lb<+>pound<+>4.53592E-01<+>kg",
    u"59<+>lbf<+>pound-force<+>4.44822E+00<+>N",
    u"60<+>lbt<+>troy pound<+>3.73242E-01<+>kg",
    u"61<+>oz<+>ounce<+>2.83495E-02<+>kg",
    u"62<+>ozt<+>troy ounce<+>3.11035E-02<+>kg",
    u"63<+>pdl<+>poundal<+>1.38255E-01<+>N",
    u"64<+>psi<+>pounds per square inch<+>6.89476E+03<+>Pa",
    u"65<+>slug<+>slug<+>1.45939E+01<+>kg",
    u"66<+>ton (UK)<+>long ton<+>1.01605E+03<+>kg",
    u"67<+>ton (US)<+>short ton<+>9.07185E+02<+>kg",
    u"68<+>0°C<+>zero Celcius<+>2.73150E+02<+>K",
    u"69<+>Cal15<+>15 degree calorie<+>4.18550E+00<+>J",
    u"70<+>CalIT<+>I.T. thermo-calorie<+>4.18680E+00<+>J",
    u"71<+>Calth<+>chemical calorie<+>4.18400E+00<+>J",
    u"72<+>°F<+>degree Fahrenheit<+>5.55556E-01<+>K(°C)",
    u"73<+>0°F<+>Zero Fahrenheit<+>-1.77778E+01<+>°C",
    u"74<+>BTU<+>British thermal unit<+>1.05506E+03<+>J",
    u"75<+>BTU/(lb.R)<+>specific heat capacity<+>4.18680E+03<+>J/(kg.K)",
    u"76<+>BTU/h<+>Btu per hour<+>2.93071E-01<+>W",
    u"77<+>BTU/lb<+>specific internal energy<+>2.32600E+03<+>J/kg",
    u"78<+>therm<+>therm<+>1.05506E+08<+>J",
    u"79<+>ε₀<+>permittivity of vacuum<+>8.85419E-12<+>F/m",
    u"80<+>µ₀<+>permeability of vacuum<+>1.25664E-06<+>H/m",
    u"81<+>Cs<+>G. electric capacitance<+>1.11265E-12<+>F",
    u"82<+>Ds<+>G. electric flux density<+>2.65442E-07<+>C/m²",
    u"83<+>Es<+>G. electric field strength<+>2.99792E+04<+>V/m",
    u"84<+>Is<+>G. electric current Hs, G.<+>3.33564E-10<+>A",
    u"85<+>Oe<+>magnetic field strength<+>7.95775E+01<+>A/m",
    u"86<+>Ps<+>G. electric polarization<+>3.33564E-06<+>C/m²",
    u"87<+>Qs<+>G. electric charge<+>3.33564E-10<+>C",
    u"88<+>Vs<+>G. electric potential<+>2.99792E+02<+>V",
    u"89<+>σ<+>Stefan- Boltzmann constant<+>5.67037E-08<+>W.m-²/K^4",
    u"90<+>C<+>speed of light<+>2.99792E+08<+>m/s",
    u"91<+>c1<+>first radiation constant<+>3.74177E-16<+>W.m²",
    u"92<+>c2<+>second radiation constant<+>1.43878E-02<+>m.K",
    u"93<+>lam<+>lambert<+>3.18310E+03<+>cd/m²",
    u"94<+>flam<+>footlambert<+>3.42626E+00<+>cd/m²",
    u"95<+>dB<+>decibel, level difference<+>1.15129E-01<+>Np",
    u"96<+>Np<+>neper, level difference<+>8.68589E+00<+>dB",
    u"97<+>e<+>elementary charge<+>1.60218E-19<+>C",
    u"98<+>F<+>Faraday constant<+>9.64853E+04<+>C/mol",
    u"99<+>k<+>Boltzmann constant<+>1.38065E-23<+>J/K",
    u"100<+>NA<+>Avogadro constant<+>6.02214E+23<+>mol-¹",
    u"101<+>R<+>molar gas constant<+>8.31446E+00<+>J/(mol.K)",
    u"102<+>Vm<+>molar volume G. electric<+>2.24140E-02<+>m³/mol",
    u"103<+>α<+>polarization of molecule µ G. electric<+>1.11265E-16<+>C.m²/V",
    u"104<+>p<+>dipole of fine-molecule<+>3.33564E-12<+>C.m",
    u"105<+>α<+>structure constant<+>7.29735E-03<+>-",
    u"106<+>γp<+>gyro-magnetic coeff.p<+>2.67522E+08<+>A.m²/(J.s)",
    u"107<+>γp<+>g-m. coeff p in water<+>2.67515E+08<+>A.m²/(J.s)",
    u"108<+>λcn<+>Compton wavelength n<+>1.31959E-15<+>m",
    u"109<+>λcp<+>Compton wavelength p<+>1.32141E-15<+>m",
    u"110<+>µB<+>Bohr magneton<+>9.27401E-24<+>A.m²",
    u"111<+>µe<+>m. moment of electron<+>9.28476E-24<+>A.m²",
    u"112<+>µN<+>nuclear magneton<+>5.05078E-27<+>A.m²",
    u"113<+>µp<+>m. moment of proton<+>1.41061E-26<+>A.m²",
    u"114<+>ao<+>Bohr radius<+>5.29177E-11<+>m",
    u"115<+>Eh<+>Hartree energy<+>4.35974E-18<+>J",
    u"116<+>eV<+>electronvolt<+>1.60218E-19<+>J",
    u"117<+>h<+>Plank constant<+>6.62607E-34<+>J.s",
    u"118<+>h bar<+>h/2pi<+>1.05457E-34<+>J.s",
    u"119<+>m(1H)<+>mass of hydrogen atom<+>1.67353E-27<+>kg",
    u"120<+>me<+>rest mass of electron<+>9.10938E-31<+>kg",
    u"121<+>mn<+>rest mass of neutron<+>1.67493E-27<+>kg",
    u"122<+>mp<+>rest mass of proton<+>1.67262E-27<+>kg",
    u"123<+>R∞<+>Rydberg constant<+>1.09737E+07<+>m -¹",
    u"124<+>re<+>Electron radius<+>2.81794E-15<+>m",
    u"125<+>u<+>Atomic mass unit<+>1.66054E-27<+>kg",
    u"126<+>Ci<+>curie<+>3.70000E+10<+>Bq",
    u"127<+>R<+>roentgen<+>2.58000E-04<+>C/kg",
    u"128<+>Φ₀<+>fluxoid quantum<+>2.06783E-15<+>wb",
};

} // namespace

// The records are in table order, and their No field counts from 1, so record k has No k+1.
const std::array<QStringView, kConstantCount> &ConstantText() { return kRecords; }

ScientificConstant ParseConstantRecord(QStringView record)
{
    // The split returns views into the static table, so no text is copied until toString is
    // called.
    const QList<QStringView> fields = record.split(kFieldSeparator);
    ScientificConstant c;
    // A record that does not split into exactly five fields yields a default-constructed
    // ScientificConstant.
    if (fields.size() != 5)
        return c;
    // QStringView::toInt gives 0 for a No field that is not a number.
    c.No = fields[0].toInt();
    c.Symbol = VbFormat::TrimBlanks(fields[1]).toString();
    c.Description = VbFormat::TrimBlanks(fields[2]).toString();
    // The value field goes through LeadingValue, while the symbol, description and unit fields
    // only have their surrounding blanks trimmed.
    c.Value = VbFormat::LeadingValue(fields[3]);
    c.Unit = VbFormat::TrimBlanks(fields[4]).toString();
    return c;
}

const std::array<ScientificConstant, kConstantCount> &ScientificConstants()
{
    // As a function-local static, the array is built on the first call and then returned unchanged
    // by every later call.
    static const std::array<ScientificConstant, kConstantCount> constants = [] {
        std::array<ScientificConstant, kConstantCount> parsed;
        // Index k holds record k, so the parsed array keeps the table's order.
        for (int k = 0; k < kConstantCount; ++k)
            parsed[static_cast<size_t>(k)] = ParseConstantRecord(kRecords[static_cast<size_t>(k)]);
        return parsed;
    }();
    return constants;
}

// Thousands are grouped, at least two decimals are shown, and more decimals appear only where the
// value has them. For example, 1.49598E+11 is written as 149,598,000,000.00, and 1.74533E-02 as
// 0.0174533.
QString ConstantListValue(double value) { return VbFormat::Format(value, u"##,##0.00####################"); }

QString ConstantValueText(double value) { return VbFormat::NumberText(value) + QStringLiteral("  "); }

void EnterPickedConstant(Engine &engine)
{
    State &s = engine.state();
    // When no constant has been picked, the engine is left untouched.
    if (s.PickedConstantText.isEmpty())
        return;
    // Entry states are cleared first, so the constant replaces whatever was being entered.
    engine.ClearEntryStates();
    engine.SetValueInput(VbFormat::LeadingValue(s.PickedConstantText));
    // InputText is emptied after SetValueInput, so the constant is held as x and not as typed
    // digits.
    s.InputText.clear();
}

} // namespace Calc
