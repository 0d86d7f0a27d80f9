puan = int(input("Sınav puanınız: "))
if puan >= 50:
    durum = "Geçti"
elif puan >= 45:
    durum = "Bütünlemeye kaldı"
print("Sonuç:", durum)
