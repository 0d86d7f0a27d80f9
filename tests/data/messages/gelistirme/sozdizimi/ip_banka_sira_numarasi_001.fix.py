sira = 1
musteriler = ["Ahmet", "Elif", "Can"]
for musteri in musteriler:
    print(f"{sira} numaralı sıra: {musteri}")
    sira += 1
print("Bekleyen müşteri kalmadı.")
