notlar = [70, 80, 95]
ortalama = sum(notlar) / len(notlar)
print(f"Ortalama: {ortalama:.2f")
