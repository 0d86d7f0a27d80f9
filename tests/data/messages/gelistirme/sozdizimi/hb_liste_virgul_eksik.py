notlar = [85, 90 72, 64]
en_yüksek = max(notlar)
print(f"En yüksek not: {en_yüksek}")
