#pragma once

#include <cstdint>
#include <string>

namespace vexa {

/// Facts about the device and actions on it, in the terms of the mobile SDK that the services are written against.
/// What a desktop does not have answers empty, zero or false.
class VorkaNativeUtil {
public:
    // Identity and version.
    static std::string getAndroidId();
    static std::string GetDeviceId() { return getAndroidId(); }
    static std::string getVersionCode();
    static std::string getVersionName();
    static std::string getChannel() { return "gp"; }
    static int getABTestType() { return 0; }

    // Locale.
    /// A two-letter code. Indonesian has its old code, "in".
    static std::string GetLanguage();
    static std::string GetCountry();
    static std::string GetMcc() { return {}; }
    static std::string GetSimCountry() { return {}; }

    // Store and other apps.
    static bool isGPAvailable();
    static bool isHasGooglePlayServices(bool /*displayDialog*/) { return isGPAvailable(); }
    /// Opens the game's rating page, if it has one.
    static void doRateUsAtGP();
    static void pullupAppReview() { doRateUsAtGP(); }
    static void doRateUsAtAmazon() { doRateUsAtGP(); }
    static void SetFBAutoEvent(bool value);
    /// Opens a web address; a desktop has no packages to open.
    static bool OpenApp(const std::string& packageNameOrUrl);
    static bool isAppExist(const std::string& /*packageName*/) { return false; }

    // Hardware and system.
    /// The mobile API level that the stand-in services behave like.
    static std::string GetOSVersion() { return "33"; }
    static std::string getModel();
    static std::string GetDevicePlatform() { return getModel(); }
    static std::string getDevice() { return getModel(); }
    static std::string getProduct() { return getModel(); }
    static std::string getDisplay();
    static std::string getIMEI() { return {}; }
    static std::string getBoard() { return {}; }
    static std::string getBranch() { return {}; }
    static std::string getCodeName() { return {}; }
    static std::string getBuildID() { return {}; }
    static std::int64_t getNumberOfCPUCores();
    static std::int64_t getMaxCpuFreq() { return 0; }
    static std::int64_t getMinCpuFreq() { return 0; }
    static std::int64_t getCurCpuFreq() { return 0; }
    static std::int64_t getBootUpTime() { return 0; }
    static std::int64_t GetTotalDiskSpace() { return 0; }
    static std::int64_t GetFreeDiskSpace() { return 0; }
    static std::int64_t getPhysicalMemory() { return 0; }
    static std::int64_t GetAvailableMemory() { return 0; }
    static std::int64_t GetMemoryUsage() { return 0; }
    static int GetCurrentNetStatue() { return 0; }

    // The screen, which has no notch, and feedback.
    static bool IsFullScreenDevice() { return false; }
    static float GetSafeAreaInsetsTop() { return 0; }
    static float GetSafeAreaInsetsLeft() { return 0; }
    static float GetSafeAreaInsetsBottom() { return 0; }
    static float GetSafeAreaInsetsRight() { return 0; }
    static void shakeDeviceWithTime(std::int64_t /*time*/) {}
    static void HapticFeedbackShake(int /*type*/, int /*strength*/, std::int64_t time) { shakeDeviceWithTime(time); }
    /// Goes to the log.
    static void showToast(const std::string& msg);
    static void printKeyHash() {}
};

} // namespace vexa
