try:
    sayı = int(input("Bir tam sayı girin: "))
    print(f"İki katı: {sayı * 2}")
print("Program sona erdi.")
