cevap = input("Oyuna devam etmek istiyor musun? (evet/hayır): ")
if cevap.lower() = "evet":
    print("Yeni tur başlıyor...")
else:
    print("Görüşmek üzere!")
