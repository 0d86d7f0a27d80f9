gecerli = ("kırmızı", "mavi", "yeşil")
while True:
    renk = input("Renk seçin (kırmızı/mavi/yeşil): ")
	if renk in gecerli:
        break
    print(f"{renk} geçerli bir renk değil.")
print(f"Seçtiğiniz renk: {renk}")
