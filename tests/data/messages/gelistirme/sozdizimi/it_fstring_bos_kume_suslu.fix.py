elemanlar = input("Kümenin elemanlarını virgülle yazın: ")
if elemanlar.strip() == "":
    print(f"Girdiğiniz küme boş küme: {{}}")
else:
    kume = set(elemanlar.split(","))
    print(f"Kümede {len(kume)} eleman var.")
