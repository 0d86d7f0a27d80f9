favori = input("En sevdiğin meyve: ")
meyveler = ["elma", "armut", favori]
for i in range(len(meyveler)):
    print(i + 1, "-", meyveler[i])
print("Listede", len(meyveler), "meyve var.")
