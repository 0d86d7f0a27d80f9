cevap = input("Devam etmek istiyor musunuz? (evet/hayır): ")
cevap = cevap.lower()
if cevap == "evet" cevap == "e":
    print("Program devam ediyor...")
    print("İşlem tamamlandı.")
else:
    print("Program sonlandırıldı.")
