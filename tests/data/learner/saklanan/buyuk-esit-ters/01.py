ad = "Deniz"
puan = int(input("Sınav puanınız: "))

if puan => 50:
    durum = "geçti"
else:
    durum = "kaldı"

print(ad, "sınavdan", durum + ".")
if puan == 100:
    print("Tam puan, harika!")
