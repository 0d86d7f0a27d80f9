class Salon:
    def __init__(self, kapasite):
        self.kapasite = kapasite
        self.satilan = 0

    def bilet_sat(self, adet):
        if self.satilan + adet > self.kapasite:
            print("Yer yok, satılamadı:", adet)
            return False
        self.satilan += adet
        return True


salon = Salon(50)
salon.bilet_sat(30)
salon.bilet_sat(25)
print("Boş koltuk:", salon.kapasite - salon.satilan)
