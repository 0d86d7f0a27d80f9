ay = input("Ay adı: ").lower()
if ay in ["aralık", "ocak", "şubat"]:
    print("Kış mevsimi")
elif ay in ["mart", "nisan", "mayıs"]:
    print("İlkbahar mevsimi")
elif ay in ["haziran", "temmuz", "ağustos"]:
    print("Yaz mevsimi")
else:
    print("Sonbahar mevsimi")
