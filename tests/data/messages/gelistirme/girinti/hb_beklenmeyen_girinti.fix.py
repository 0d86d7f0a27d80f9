ad = input("Öğrencinin adı: ")
not_ = int(input("Notu: "))
print(f"{ad} adlı öğrencinin notu {not_}.")
