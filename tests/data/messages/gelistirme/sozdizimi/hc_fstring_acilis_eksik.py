ad = input("Adın: ")
gol = int(input("Attığın gol: "))
print(f"{ad} bu sezon gol} gol attı.")
print("İyi günler!")
