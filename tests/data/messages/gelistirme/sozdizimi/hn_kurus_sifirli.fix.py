lira = 12
kurus = 5
toplam_kurus = lira * 100 + kurus
print(f"Fiyat: {lira},{kurus:02d} TL")
print("Kuruş cinsinden:", toplam_kurus)
