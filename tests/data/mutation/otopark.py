# Otopark ücreti hesaplama
def ucret_hesapla(saat):
    if saat <= 1:
        return 30
    elif saat <= 3:
        return 30 + (saat - 1) * 20
    else:
        return 70 + (saat - 3) * 15

def plaka_gecerli_mi(plaka):
    if len(plaka) < 7:
        return False
    return plaka[:2].isdigit()

araclar = {}
while True:
    plaka = input("Plaka (çıkış için boş bırakın): ").upper()
    if plaka == "":
        break
    if not plaka_gecerli_mi(plaka):
        print("Plaka geçersiz görünüyor.")
        continue
    saat = int(input("Kaç saat kaldı? "))
    araclar[plaka] = ucret_hesapla(saat)
    print(plaka + " için ücret: " + str(araclar[plaka]) + " TL")

gunluk_kazanc = sum(araclar.values())
print("Bugünkü araç sayısı:", len(araclar))
print("Günlük kazanç: " + str(gunluk_kazanc) + " TL")
for plaka, ucret in araclar.items():
    if ucret >= 100:
        print(plaka + " uzun süre kaldı.")
