ad = input("Adınız: ")
no = int(input("Numaranız: "))
print(f"Öğrenci {#no}: {ad}")
print("Kaydınız alındı.")
