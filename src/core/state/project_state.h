// The one project state: catchment, basin records, rain, results, window markers and tutorial flags.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kalven {

// Stored booleans are 16-bit: -1 true, 0 false.
constexpr int16_t VRAI = -1;
constexpr int16_t FAUX = 0;
inline int16_t flag(bool b) { return b ? VRAI : FAUX; }

// Outline vertex, grid units.
struct PointContour {
    int16_t x = 0;
    int16_t y = 0;
    friend bool operator==(const PointContour&, const PointContour&) = default;
};

// Drawn river-network vertex; long_cum in grid units from the outlet.
struct Noeud {
    int16_t x = 0;
    int16_t y = 0;
    int16_t aval = 0;
    float long_cum = 0.0f;
    friend bool operator==(const Noeud&, const Noeud&) = default;
};

// Resampled network point: position and distance to the outlet in grid units.
struct PointDense {
    float x = 0.0f;
    float y = 0.0f;
    float dist = 0.0f;
    int16_t aval = 0;
    int16_t sb = 0;
    friend bool operator==(const PointDense&, const PointDense&) = default;
};

// Raster cell (a 2 x 2 grid-unit square centred on odd coordinates).
struct Maille {
    int16_t x = 0;
    int16_t y = 0;
    float dist = 0.0f;  // straight distance to its network point, grid units
    int16_t pt_reseau = 0;
    friend bool operator==(const Maille&, const Maille&) = default;
};

// Routing-channel vertex; long_cum in grid units from the outlet.
struct PointCanal {
    int16_t x = 0;
    int16_t y = 0;
    int16_t prec = 0;
    float long_cum = 0.0f;
    friend bool operator==(const PointCanal&, const PointCanal&) = default;
};

// Basin record; field order and widths are also the 28-byte file layout.
struct BasinRecord {
    int16_t DEFINI = 0;
    int16_t ACTIF = 0;
    float PENTE_B = 0.0f;  // per cent
    float PENTE_R = 0.0f;  // per cent
    int16_t TYPE_COUV = 0;
    int16_t TYPE_LIT = 0;
    int16_t NB_MAILLES = 0;
    int16_t PT_EXUT = 0;
    int32_t COULEUR = 0;  // 0x00BBGGRR
    float LONG_RESEAU = 0.0f;  // grid units
    friend bool operator==(const BasinRecord&, const BasinRecord&) = default;
};

constexpr int NB_PAS_PLUIE = 20;  // steps of a design rain
constexpr int NB_TYPES = 15;      // land-cover and bed types

// Values of ETAT_GEO: what a click on the plane or a press of FINI does in the geometry window.
enum class GeoMode : int16_t {
    Outline = 0,        // the outline is being drawn
    Network = 1,        // the river network is being drawn
    Complete = 2,       // the catchment is complete and waits for a command
    StopRequested = 3,  // a running animation has been asked to stop
    Animating = 4,      // a flow-path or isochrone animation is running
    PlacingOutlet = 5,  // waiting for a click on a sub-basin outlet
    Channel = 6,        // the routing channel is being drawn
};

struct ProjectState {
    // Files and comments
    std::string FICH_BSN;
    std::string COMMENT_BSN;
    std::string FICH_PLU;
    std::string COMMENT_PLU;
    std::string REP_BASE;
    std::string DIR_PRECED;
    std::string FILTRE_BSN, FILTRE_PLU, FILTRE_TXT, FILTRE_TOUS;
    // Edits to what the catchment file (the rain file) holds since it was last saved, loaded or
    // started anew; the commands that would drop them ask first.
    bool catchmentChanged = false;
    bool rainChanged = false;

    // Drawing plane and scale
    int16_t DIM_SURF = 0;  // grid units
    float UNITE = 0.0f;    // metres per grid unit

    // Catchment geometry
    std::vector<PointContour> PTS_CONTOUR = std::vector<PointContour>(1);
    int16_t NB_CONTOUR = 0;
    float PERIMETRE = 0.0f;  // grid units
    float CG_X = 0.0f, CG_Y = 0.0f;
    std::vector<Noeud> NOEUDS = std::vector<Noeud>(1);
    int16_t NB_NOEUDS = 0;
    std::vector<PointDense> RESEAU_DENSE = std::vector<PointDense>(1);
    int16_t NB_DENSE = 0;
    std::vector<Maille> MAILLES = std::vector<Maille>(1);
    int16_t CHEM_OK = VRAI;
    GeoMode ETAT_GEO = GeoMode::Outline;
    int16_t GEO_FINIE = FAUX;
    int16_t BSN_PRET = FAUX;
    int16_t CARAC_MODIF = FAUX;

    // Basin records: 0 the whole catchment, 1..4 the sub-basins
    std::array<BasinRecord, 5> BV{};

    // Characteristic tables
    std::array<float, NB_TYPES> COEF_COUV{};
    std::array<float, NB_TYPES> COEF_LIT{};
    std::array<int32_t, 11> COUL_ISO{};
    std::vector<int32_t> PAS_RONDS;  // seconds, [0..19]

    // Unit hydrograph and flood results
    int32_t TC_BV = 0;  // seconds; 0 = to recompute
    int32_t TC_SB = 0;  // seconds; 0 = to recompute
    std::vector<float> HU_BV = std::vector<float>(1);  // l/s/mm, used from index 1
    std::vector<float> HU_SB = std::vector<float>(1);  // l/s/mm, used from index 1
    float QMAX_HU_BV = 0.0f, QMAX_HU_SB = 0.0f;
    std::vector<float> CONV_BV, CONV_SB;  // l/s/mm at the hydrograph step
    std::vector<float> HTOT_BV = std::vector<float>(1);  // l/s
    std::vector<float> HTOT_SB = std::vector<float>(1);  // l/s
    float QMAX_HTOT = 0.0f;

    // Rain (rain values in per-cent units of the bar scale)
    int16_t PAS_PLUIE = 3;
    std::array<int32_t, 13> PAS_PLUIE_S{};  // seconds
    std::array<std::string, 13> PAS_PLUIE_TX;
    int16_t ECH_PLUIE = 2;
    std::array<float, 4> FACT_PLUIE{};  // mm per bar unit
    std::array<std::string, 4> FMT_PLUIE;
    std::array<int16_t, NB_PAS_PLUIE + 1> P_BRUTE{};  // used from index 1
    int16_t SOM_P_BRUTE = 0;
    int16_t METH_PERTE = 0;
    std::array<float, 7> PARAM_PERTE{};
    std::array<int16_t, NB_PAS_PLUIE + 1> PERTE_1{}, PERTE_2{}, PERTE_3{};
    int16_t SOM_PERTE_1 = 0, SOM_PERTE_2 = 0, SOM_PERTE_3 = 0;
    std::array<int16_t, NB_PAS_PLUIE + 1> P_NETTE{};
    int16_t SOM_P_NETTE = 0;

    // Routing channel and Muskingum results
    std::vector<PointCanal> PT_CANAL = std::vector<PointCanal>(1);
    int16_t NB_PT_CANAL = 0;
    int16_t MORPH_CANAL = 0;
    int16_t LIT_CANAL = 0;
    float COEF_LIT_CANAL = 0.0f;
    float PENTE_CANAL = 0.0f;  // per cent
    float SECT_CANAL = 0.0f;
    float RH_CANAL = 0.0f;
    int16_t CANAL_FINI = FAUX;
    float K_MUSK = 0.0f;  // seconds
    float X_MUSK = 0.0f;
    std::vector<float> Q_ACH = std::vector<float>(1);  // l/s

    // Open-window markers (OUV_S_BAS_C holds the sub-basin shown, 0 when closed)
    int16_t OUV_BASSIN_G = FAUX;
    int16_t OUV_BASSIN_C = FAUX;
    int16_t OUV_S_BAS_C = 0;
    int16_t OUV_HYDRO_U = FAUX;
    int16_t OUV_PLUIE_B = FAUX;
    int16_t OUV_GR_SCS = FAUX;
    int16_t OUV_HYDRO_G = FAUX;
    int16_t OUV_INFORM = FAUX;
    int16_t OUV_IMPRI = FAUX;
    int16_t OUV_MUSKING = FAUX;
    int16_t OUV_HYDRO_ACH = FAUX;
    int16_t OUV_GR_MUSKING = FAUX;

    // Application and tutorial flags
    int16_t ATTENTE_INTRO = FAUX;
    int16_t FIN_APPLI = FAUX;
    int16_t TUT_ACTIF = FAUX;
    int16_t TUT_BSB = FAUX, TUT_PLU = FAUX, TUT_MUSK = FAUX;
    int16_t ETAPE_BSB = 0, ETAPE_PLU = 0, ETAPE_MUSK = 0;

    // Bumped by New catchment and by a catchment load, so that work resumed
    // after a yield can tell that the catchment it started on is gone.
    uint64_t generation = 0;
};

}  // namespace kalven
