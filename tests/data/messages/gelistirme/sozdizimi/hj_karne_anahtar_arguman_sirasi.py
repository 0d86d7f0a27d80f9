# Karne yazdırma fonksiyonu (varsayılan parametreler)
def karne_yazdir(ad, puan, sinif="9-A", danisman="Belirtilmedi"):
    if puan >= 85:
        derece = "Takdir"
    elif puan >= 70:
        derece = "Teşekkür"
    elif puan >= 50:
        derece = "Geçti"
    else:
        derece = "Kaldı"
    print("*" * 30)
    print(f"Öğrenci : {ad}")
    print(f"Sınıf   : {sinif}")
    print(f"Puan    : {puan}")
    print(f"Durum   : {derece}")
    print(f"Danışman: {danisman}")
    return derece

sonuclar = []
sonuclar.append(karne_yazdir("Zehra", 88))
sonuclar.append(karne_yazdir(ad="Kerem", 45, sinif="10-B"))
sonuclar.append(karne_yazdir("Ece", 72, danisman="Ahmet Hoca"))

print("*" * 30)
print("Takdir alan sayısı:", sonuclar.count("Takdir"))
print("Kalan sayısı:", sonuclar.count("Kaldı"))
