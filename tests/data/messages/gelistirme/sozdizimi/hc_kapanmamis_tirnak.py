ad = input("Adınız: ")
print("Merhaba, ad)
print("Hoş geldiniz!")
print("Program sona erdi.")
