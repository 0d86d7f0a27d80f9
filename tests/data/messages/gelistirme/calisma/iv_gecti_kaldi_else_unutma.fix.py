puan = int(input("Sınav puanınız: "))
if puan >= 50:
    durum = "Geçti"
else:
    durum = "Bütünlemeye kaldı"
print("Sonuç:", durum)
