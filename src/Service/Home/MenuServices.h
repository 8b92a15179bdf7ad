#pragma once

#include "Data/Repository/Home/HomeRepository.h"
#include "Data/Repository/Home/LoginBonusRepository.h"
#include "Data/Repository/Home/MissionRepository.h"
#include "Data/Repository/Home/PresentRepository.h"
#include "Data/Repository/Home/ProfileRepository.h"
#include "Data/Repository/Shop/GachaRepository.h"
#include "Data/Repository/Shop/SeasonPassRepository.h"
#include "Data/Repository/Shop/ShopRepository.h"
#include "Data/Repository/Shop/UsefulPassRepository.h"

/// These repositories need no adapter: each speaks its port as it is.
namespace Vorlan::Service::Home {

using ExpBoostService = Data::Repository::ExpBoostRepository;
using GachaService = Data::Repository::GachaRepository;
using HomeService = Data::Repository::HomeRepository;
using LoginBonusService = Data::Repository::LoginBonusRepository;
using MissionService = Data::Repository::MissionRepository;
using PresentService = Data::Repository::PresentRepository;
using ProfileService = Data::Repository::ProfileRepository;
using SeasonPassService = Data::Repository::SeasonPassRepository;
using ShopService = Data::Repository::ShopRepository;
using UsefulPassService = Data::Repository::UsefulPassRepository;

}  // namespace Vorlan::Service::Home
