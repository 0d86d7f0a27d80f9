print("Notlar hesaplanıyor")
notlar = [60, 70, 80]]
print("En yüksek not:", max(notlar))
