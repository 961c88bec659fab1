/*
 * Parses a JSON rain description into a RainDescription, then apply_rain copies it into the
 * project state and recomputes the net rain. Each key may be omitted and keeps the struct's
 * default, except p_brute, which must be present. Every value is checked against the ranges the
 * help text lists.
 */
#include "cli/rain_description.h"

#include "core/runoff/losses.h"
#include "core/runoff/scs_runoff.h"
#include "core/text/cp1252.h"

namespace kalven::cli {

namespace {

// Levels and initial losses are not negative, shares lie in 0..100 %, curve numbers in 0..99.99.
float loss_parameter(const JsonValue& v, std::size_t slot) {
    // Slots 1 and 4 are lost shares in per cent and slot 6 is the curve number, whose upper bound
    // comes from kCurveNumberMax; slots 0, 2, 3 and 5 only need to be at least 0.
    if (slot == 1 || slot == 4) return v.float_in(0.0f, 100.0f);
    if (slot == 6) return v.float_in(0.0f, kCurveNumberMax);
    return v.float_at_least(0.0f);
}

}  // namespace

RainDescription parse_rain_description(const Json& json, const std::string& source) {
    const JsonValue root{json, source + ": "};
    // Unknown keys are refused before any value is read.
    root.require_object({"pas_pluie", "ech_pluie", "methode", "param_perte", "p_brute", "comment"});
    RainDescription d;
    if (root.has("pas_pluie")) d.pas_pluie = int16_t(root["pas_pluie"].whole_in(0, 12));
    if (root.has("ech_pluie")) d.ech_pluie = int16_t(root["ech_pluie"].whole_in(0, 3));
    if (root.has("methode")) d.methode = int16_t(root["methode"].whole_in(0, 3));
    if (root.has("param_perte")) {
        const JsonValue params = root["param_perte"];
        params.array_size(7, 7);
        for (std::size_t i = 0; i < 7; ++i) d.param_perte[i] = loss_parameter(params[i], i);
    }
    const JsonValue bars = root["p_brute"];
    // The missing-key Failure from root["p_brute"] is what makes p_brute required.
    bars.array_size(NB_PAS_PLUIE, NB_PAS_PLUIE);
    int sum = 0;
    for (std::size_t k = 0; k < NB_PAS_PLUIE; ++k) {
        d.p_brute[k] = int16_t(bars[k].whole_in(0, 100));
        sum += d.p_brute[k];
    }
    // The sum is at most 100 per bar, so an int cannot overflow; an all-zero rain is refused
    // because only a rain with a bar above 0 can be saved.
    if (sum == 0) bars.fail("every bar is 0: a rain needs at least one bar above 0");
    if (root.has("comment")) {
        d.comment = root["comment"].string();
        // A false result from utf8_to_cp1252 refuses the comment.
        if (!utf8_to_cp1252(d.comment)) root["comment"].fail("holds a character the rain file cannot store");
    }
    return d;
}

void apply_rain(ProjectState& s, const RainDescription& d) {
    s.PAS_PLUIE = d.pas_pluie;
    s.ECH_PLUIE = d.ech_pluie;
    s.METH_PERTE = d.methode;
    s.PARAM_PERTE = d.param_perte;
    // P_BRUTE is indexed from 1: description bar k - 1 goes to slot k, so p_brute[0] lands in
    // P_BRUTE[1] and slot 0 is left as it was.
    for (int k = 1; k <= NB_PAS_PLUIE; ++k) s.P_BRUTE[std::size_t(k)] = d.p_brute[std::size_t(k - 1)];
    s.COMMENT_PLU = d.comment;
    // Runs after every variable is copied, so the losses and net rain use the new method,
    // parameters and bars.
    PLUIE_NETTE(s);
}

}  // namespace kalven::cli
