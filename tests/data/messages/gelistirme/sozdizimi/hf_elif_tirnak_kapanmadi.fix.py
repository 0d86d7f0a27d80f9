cevap = input("Devam edilsin mi? (evet/hayır): ").lower()
if cevap == "evet":
    print("Devam ediliyor...")
elif cevap == "hayır":
    print("Program kapatılıyor.")
else:
    print("Anlaşılmadı:", cevap)
