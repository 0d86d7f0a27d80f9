def bekle():
    raise InterruptedError("Bekleme bir sinyalle kesildi")

bekle()
