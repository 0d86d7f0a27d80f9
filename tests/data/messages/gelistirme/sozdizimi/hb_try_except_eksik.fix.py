try:
    sayı = int(input("Bir tam sayı girin: "))
    print(f"İki katı: {sayı * 2}")
except ValueError:
    print("Bu bir tam sayı değil!")
print("Program sona erdi.")
