sinif_a = {"Ali", "Ayşe", "Can", "Deniz"}
sinif_b = set(input("B sınıfı (boşlukla): ").split())
ortak = sinif_a & sinif_b
print("Her iki sınıfta:", sorted(ortak))
print("Sadece A'da:", sorted(sinif_a - sinif_b))
