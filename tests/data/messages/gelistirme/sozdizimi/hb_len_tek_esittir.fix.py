görevler = []
görev = input("Bugün ne yapacaksın? (boş bırakabilirsin) ")
if görev != "":
    görevler.append(görev)
if len(görevler) == 0:
    print("Bugün hiç görevin yok.")
else:
    print(f"{len(görevler)} görevin var.")
