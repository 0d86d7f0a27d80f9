cevap = input("Python öğrenmek ister misiniz? (evet/hayır) ")
cevap = cevap.lower().strip()
if cevap = "evet":
    print("Harika! Başlayalım.")
else:
    print("Belki başka zaman...")
print("Cevabınız", len(cevap), "karakter")
