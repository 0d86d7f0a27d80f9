notlar = [78, 91, 66, 84]
ortalama = sum(notlar) / len(notlar)
print(f"Ortalama: {ortalama:.2f}")
print(f"En yüksek: {max(notlar)}")
print(f"En düşük: {min(notlar)}")
