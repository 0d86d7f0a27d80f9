cevap = input("Devam edilsin mi? (evet/hayır) ")
if cevap.lower() in ["evet", "e", "tamam"):
    print("Devam ediliyor...")
else:
    print("Program sonlandı.")
