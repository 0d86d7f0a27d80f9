rehber = {"Ali": "555-1234", "Veli": "555-9876"}
ad = input("Aranan: ")
print(rehber[ad] if ad in rehber else "Numara bulunamadı")
print("Rehberde", len(rehber), "kişi var")
print("Aranan isim uzunluğu:", len(ad))
