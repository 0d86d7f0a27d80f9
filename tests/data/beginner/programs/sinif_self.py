class Kedi:
    def miyavla():
        print("Miyav")

tekir = Kedi()
tekir.miyavla()
