kelime = input("Bir kelime yazın: ")
print("Normal hali:", kelime)
print("Kodlanmış hali:", kelime.encode())
print("Örnek bayt:", b"merhaba")
