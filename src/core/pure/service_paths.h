#pragma once
// The paths of the school web service and of the branch directory host: the
// contract between the app and the service.
namespace facets::web {

inline constexpr char kCheckNovusPath[] = "/pupil_app/facets/check_novus.php";
inline constexpr char kCheckUserPath[] = "/pupil_app/facets/check_user_new.php";
inline constexpr char kSaveDataPath[] = "/pupil_app/facets/save_data.php";
inline constexpr char kLoadUserPath[] = "/pupil_app/facets/load_user2.php";
inline constexpr char kLinksPath[] = "/pupil_app/facets/get_links.php";
inline constexpr char kDirectoryPath[] = "/filiais-zq/dadosc/get2";  // directory host

}  // namespace facets::web
