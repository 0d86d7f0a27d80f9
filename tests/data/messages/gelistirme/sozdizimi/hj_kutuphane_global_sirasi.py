# Kütüphane ziyaretçi kaydı
ziyaretciler = []
sayac = 0
GUNLUK_KAPASITE = 5

def ziyaretci_ekle(ad):
    if sayac >= GUNLUK_KAPASITE:
        print("Kapasite doldu,", ad, "içeri alınamadı.")
        return False
    ziyaretciler.append(ad)
    global sayac
    sayac += 1
    print(f"{ad} kaydedildi. (Sıra: {sayac})")
    return True

def rapor():
    print("\nGünlük rapor")
    print("Toplam ziyaretçi:", sayac)
    for i, ad in enumerate(ziyaretciler, 1):
        print(f"  {i}) {ad}")
    bos = GUNLUK_KAPASITE - sayac
    print("Boş yer:", bos)

isimler = ["Ayla", "Berk", "Cem", "Deniz", "Emre", "Fulya", "Gökhan"]
reddedilen = 0
for isim in isimler:
    if not ziyaretci_ekle(isim):
        reddedilen += 1

rapor()
print("Geri çevrilen kişi sayısı:", reddedilen)
